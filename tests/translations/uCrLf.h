#pragma once
// The catalogues end every line in CR LF: test text written with LF alone,
// made into what a catalogue holds.

#include <string>
#include <string_view>

inline std::string ComQuebrasCrLf(std::string_view texto) {
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 16);
    for (const char c : texto) {
        if (c == '\n') {
            resultado += '\r';
        }
        resultado += c;
    }
    return resultado;
}
