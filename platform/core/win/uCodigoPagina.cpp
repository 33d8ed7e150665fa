/*
 * Converts text between UTF-8 and the system's ANSI code page, passing through UTF-16 because
 * Windows offers no direct conversion. Each step calls the system twice, first to measure and then
 * to fill a buffer of that size. Reading always gives some answer, falling back to DoWindows1252;
 * writing answers nothing rather than lose a character.
 */
#include "platform/core/uCodigoPagina.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>
#include <limits>

namespace {

// The ANSI code page when it is not UTF-8 itself.
std::optional<UINT> PaginaAnsi() {
    const UINT pagina = GetACP();
    if (pagina == CP_UTF8) {
        return std::nullopt;
    }
    return pagina;
}

} // namespace

std::string DoCodigoDoSistema(const std::string& texto) {
    constexpr auto maximo = static_cast<size_t>(std::numeric_limits<int>::max());
    // Lengths are passed as int, so longer text takes the fallback at the end, as does all text
    // when the ANSI page is UTF-8. Empty text gets there too, since the system call fails on
    // length zero.
    if (const std::optional<UINT> pagina = PaginaAnsi(); pagina && texto.size() <= maximo) {
        const int n = static_cast<int>(texto.size());
        const int largos = MultiByteToWideChar(*pagina, 0, texto.data(), n, nullptr, 0);
        if (largos > 0) {
            std::wstring largo(static_cast<size_t>(largos), L'\0');
            MultiByteToWideChar(*pagina, 0, texto.data(), n, largo.data(), largos);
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
    return DoWindows1252(texto);
}

std::optional<std::string> ParaCodigoDoSistema(std::string_view texto) {
    if (!Utf8Valido(texto)) {
        return std::nullopt;
    }
    constexpr auto maximo = static_cast<size_t>(std::numeric_limits<int>::max());
    if (const std::optional<UINT> pagina = PaginaAnsi()) {
        // Must come before the conversion, where a zero length would count as a failure.
        if (texto.empty()) {
            return std::string();
        }
        if (texto.size() > maximo) {
            return std::nullopt;
        }
        const int n = static_cast<int>(texto.size());
        const int largos =
            MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, texto.data(), n, nullptr, 0);
        if (largos <= 0) {
            return std::nullopt;
        }
        std::wstring largo(static_cast<size_t>(largos), L'\0');
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, texto.data(), n, largo.data(), largos);
        // Set when a character has no code in the page. WC_NO_BEST_FIT_CHARS keeps the system from
        // quietly using a look-alike instead, which would leave this flag unset.
        BOOL semCodigo = FALSE;
        const int bytes = WideCharToMultiByte(*pagina, WC_NO_BEST_FIT_CHARS, largo.data(), largos,
                                              nullptr, 0, nullptr, &semCodigo);
        if (bytes <= 0 || semCodigo) {
            return std::nullopt;
        }
        std::string r(static_cast<size_t>(bytes), '\0');
        WideCharToMultiByte(*pagina, WC_NO_BEST_FIT_CHARS, largo.data(), largos, r.data(), bytes,
                            nullptr, &semCodigo);
        // A code page of several bytes a character may still read back otherwise.
        if (semCodigo || DoCodigoDoSistema(r) != texto) {
            return std::nullopt;
        }
        return r;
    }
    return ParaWindows1252(texto);
}
