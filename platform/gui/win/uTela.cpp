#include "platform/gui/uTela.h"

#include <windows.h>

TMetricasMoldura MetricasMolduraDoSistema() {
    return {static_cast<int16_t>(GetSystemMetrics(SM_CXFRAME)),
            static_cast<int16_t>(GetSystemMetrics(SM_CYFRAME)),
            static_cast<int16_t>(GetSystemMetrics(SM_CYCAPTION))};
}

int VersaoPrincipalDoSistema() {
    // Windows answers the real version (10 on Windows 10 and 11) only to a
    // program whose manifest names it (resources/quiravel.manifest).
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
#ifdef _MSC_VER
#pragma warning(suppress : 4996)
#endif
    if (GetVersionExA(&info)) {
        return static_cast<int>(info.dwMajorVersion);
    }
    return 0;
}

bool MudouMoldura(const QWidget&, const QByteArray&, void*) {
    // The frame is known before the window is shown: nothing to hear.
    return false;
}
