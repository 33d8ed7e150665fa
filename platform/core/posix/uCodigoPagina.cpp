#include "platform/core/uCodigoPagina.h"

// The system's own encoding is UTF-8: text in a code page is Windows-1252.

std::string DoCodigoDoSistema(const std::string& texto) {
    return DoWindows1252(texto);
}

std::optional<std::string> ParaCodigoDoSistema(std::string_view texto) {
    return ParaWindows1252(texto);
}
