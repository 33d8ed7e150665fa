#include "textutil/uExtenso.h"

#include "platform/core/uAscii.h"
#include "platform/core/uCodigoPagina.h"
#include "textutil/uTexto.h"

#include <algorithm>
#include <array>
#include <string_view>

// The words of every number from 0 to 999 are written once, in UTF-8, into a
// table. An amount is then the words of its groups of three digits, their
// names and the currency's name, appended to one buffer reserved for the
// longest amount.

namespace {

using Tabela = std::array<std::string_view, 10>;

constexpr Tabela Unidades = {"",      "um",   "dois", "três", "quatro",
                             "cinco", "seis", "sete", "oito", "nove"};
constexpr Tabela DezMais = {"dez",    "onze",      "doze",      "treze",   "quatorze",
                            "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr Tabela Dezenas = {"",          "",         "vinte",   "trinta",  "quarenta",
                            "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr Tabela Centenas = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                             "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

constexpr std::string_view MuitoExtenso = "Valor muito extenso";

// 999.999.999.999,99 in ten-thousandths.
constexpr int64_t Limite = 9'999'999'999'999'900;

// The longest name a group takes after its words: " bilhões" and " centavos".
constexpr size_t NomeDeGrupoMaisLongo = std::string_view(" centavos").size();
static_assert(std::string_view(" bilhões").size() <= NomeDeGrupoMaisLongo);

// The words of 0 to 999, lower case but for "Cem"; 0 has none.
std::string Extenso0_999(uint32_t numero) {
    if (numero == 100) {
        return "Cem";
    }
    const uint32_t dezena = numero / 10 % 10;
    const uint32_t unidade = numero % 10;
    const std::string_view partes[] = {
        Centenas[numero / 100],
        dezena == 1 ? DezMais[unidade] : Dezenas[dezena],
        dezena == 1 ? std::string_view() : Unidades[unidade],
    };
    std::string r;
    for (const std::string_view parte : partes) {
        if (!r.empty() && !parte.empty()) {
            r += " e ";
        }
        r += parte;
    }
    return r;
}

// The words of every group of three digits, and the length of the longest.
struct TPalavrasDosGrupos {
    std::array<std::string, 1000> palavras;
    size_t maisLonga = 0;
};

const TPalavrasDosGrupos& PalavrasDosGrupos() {
    static const TPalavrasDosGrupos tabela = [] {
        TPalavrasDosGrupos t;
        for (uint32_t numero = 0; numero < t.palavras.size(); ++numero) {
            t.palavras[numero] = Extenso0_999(numero);
            t.maisLonga = std::max(t.maisLonga, t.palavras[numero].size());
        }
        return t;
    }();
    return tabela;
}

// Appends a currency name as ParaUTF8 reads it: UTF-8 as it is, any other
// bytes from the system's code page. Plain ASCII, the usual name, is UTF-8.
void AnexarNome(std::string& resultado, const std::string& nome) {
    const bool ascii = std::all_of(nome.begin(), nome.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || Utf8Valido(nome)) {
        resultado += nome;
    } else {
        resultado += ParaUTF8(nome);
    }
}

bool ByteDeBranco(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string ExtensoMoeda(const std::string& moedaSingular, const std::string& moedaPlural,
                         int64_t valorDezMilesimos) {
    if (valorDezMilesimos > Limite) {
        return std::string(MuitoExtenso);
    }
    // Nothing is written for an amount below zero; callers pass amounts above it.
    if (valorDezMilesimos < 0) {
        return {};
    }
    // The amount to the centavo; half a centavo goes up.
    const int64_t centavosTotais = (valorDezMilesimos + 50) / 100;
    const int64_t inteiro = centavosTotais / 100;

    const TPalavrasDosGrupos& tabela = PalavrasDosGrupos();
    std::string resultado;
    // Four groups and the centavos, each with ", " before it and its name
    // after; " de " and the currency's name; the byte that " e" adds. A name
    // that is not UTF-8 grows when it is read, and the buffer with it.
    resultado.reserve(5 * (2 + tabela.maisLonga + NomeDeGrupoMaisLongo) + 4 +
                      std::max(moedaSingular.size(), moedaPlural.size()) + 1);

    // Appends the words of a group of three digits (0..999) and its name,
    // joined to what is already there by ", "; 0 adds nothing.
    auto grupo = [&](int64_t numero, std::string_view singular, std::string_view plural) {
        if (numero == 0) {
            return;
        }
        if (!resultado.empty()) {
            resultado += ", ";
        }
        resultado += tabela.palavras[static_cast<size_t>(numero)];
        resultado += numero == 1 ? singular : plural;
    };
    grupo(inteiro / 1'000'000'000, " bilhão", " bilhões");
    grupo(inteiro / 1'000'000 % 1000, " milhão", " milhões");
    grupo(inteiro / 1000 % 1000, " mil", " mil");
    grupo(inteiro % 1000, "", "");

    if (inteiro != 0) {
        if (valorDezMilesimos < 20000) {
            resultado += ' ';
            AnexarNome(resultado, moedaSingular);
        } else {
            // After a bare million or billion: the words end in "milhão",
            // "milhões", "bilhão" or "bilhões".
            if (inteiro % 1'000'000 == 0) {
                resultado += " de";
            }
            resultado += ' ';
            AnexarNome(resultado, moedaPlural);
        }
    }
    grupo(centavosTotais % 100, " centavo", " centavos");

    // The last comma, searched from the end (a currency name's counts too):
    // the last ", " becomes " e ".
    const size_t virgula = resultado.rfind(',');
    if (virgula != std::string::npos) {
        resultado.replace(virgula, 1, " e");
    }

    // The words never start with a blank; a currency name may end with one.
    while (!resultado.empty() && ByteDeBranco(resultado.back())) {
        resultado.pop_back();
    }
    // The first letter is always one of the table's, in ASCII.
    if (!resultado.empty()) {
        resultado[0] = MaiusculaAscii(resultado[0]);
    }
    return resultado;
}
