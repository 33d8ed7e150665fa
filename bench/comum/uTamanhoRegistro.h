#pragma once
// The size of the register a benchmark measures: --notas=N on the command
// line (10000, 100000 or 1000000; 100000 when not given), its customers and
// payments in step. Taken out of the arguments before Google Benchmark reads
// them.

#include <cstdlib>
#include <cstring>
#include <string_view>

inline int& NotasDoRegistro() {
    static int notas = 100'000;
    return notas;
}

// A customer for every 20 notes.
inline int ClientesDoRegistro() {
    return NotasDoRegistro() / 20;
}

// Two payments for every note.
inline int PagamentosDoRegistro() {
    return NotasDoRegistro() * 2;
}

inline void LerTamanhoRegistro(int& argc, char** argv) {
    constexpr std::string_view kOpcao = "--notas=";
    int fica = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento(argv[i]);
        if (argumento.substr(0, kOpcao.size()) == kOpcao) {
            const int notas = std::atoi(argv[i] + kOpcao.size());
            if (notas > 0) {
                NotasDoRegistro() = notas;
            }
        } else {
            argv[fica++] = argv[i];
        }
    }
    argc = fica;
    argv[argc] = nullptr;
}
