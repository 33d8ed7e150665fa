#include "platform/core/uCodigoPagina.h"

#include <cstddef>
#include <limits>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

std::string DeLatin1(const std::string& texto) {
    std::string r;
    r.reserve(texto.size() * 2);
    for (const char ch : texto) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            r += ch;
        } else {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

} // namespace

std::string DoCodigoDoSistema(const std::string& texto) {
#ifdef _WIN32
    const UINT pagina = GetACP();
    constexpr auto maximo = static_cast<size_t>(std::numeric_limits<int>::max());
    if (pagina != CP_UTF8 && texto.size() <= maximo) {
        const int n = static_cast<int>(texto.size());
        const int largos = MultiByteToWideChar(pagina, 0, texto.data(), n, nullptr, 0);
        if (largos > 0) {
            std::wstring largo(static_cast<size_t>(largos), L'\0');
            MultiByteToWideChar(pagina, 0, texto.data(), n, largo.data(), largos);
            const int bytes =
                WideCharToMultiByte(CP_UTF8, 0, largo.data(), largos, nullptr, 0, nullptr, nullptr);
            if (bytes > 0) {
                std::string r(static_cast<size_t>(bytes), '\0');
                WideCharToMultiByte(CP_UTF8, 0, largo.data(), largos, r.data(), bytes, nullptr,
                                    nullptr);
                return r;
            }
        }
    }
#endif
    return DeLatin1(texto);
}
