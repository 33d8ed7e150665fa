#pragma once
// Tables that describe things numbered by an enumeration (a list's columns,
// a statement's columns), checked by the compiler against it:
//
//     static_assert(TabelaEmOrdem(kColunas, TColuna::Quantas));

#include <cstddef>

// Whether the table holds each enumerator at its place and none missing: the
// row at index i has `Coluna` i, and there are `quantas` rows.
template <typename T, std::size_t N, typename Q>
constexpr bool TabelaEmOrdem(const T (&tabela)[N], Q quantas) {
    if (N != static_cast<std::size_t>(quantas)) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(tabela[i].Coluna) != i) {
            return false;
        }
    }
    return true;
}
