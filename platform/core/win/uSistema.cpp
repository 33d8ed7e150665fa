#include "platform/core/uSistema.h"

#include <windows.h>

bool SobWine() {
    // Wine's own system library says its version; Windows' has no such call.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
