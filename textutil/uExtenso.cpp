#include "textutil/uExtenso.h"

#include "textutil/uTexto.h"

#include <array>
#include <string_view>

// The words are held in Windows-1252, one byte per letter ("\xEA" is ê, "\xE3"
// is ã, "\xF5" is õ), so that the ending tests count letters as bytes. Only the
// finished pieces are converted to UTF-8.

namespace {

using Tabela = std::array<std::string_view, 10>;

constexpr Tabela Unidades = {"",      "um",   "dois", "tr\xEAs", "quatro",
                             "cinco", "seis", "sete", "oito",    "nove"};
constexpr Tabela DezMais = {"dez",    "onze",      "doze",      "treze",   "quatorze",
                            "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr Tabela Dezenas = {"",          "",         "vinte",   "trinta",  "quarenta",
                            "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr Tabela Centenas = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                             "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

constexpr std::string_view MuitoExtenso = "Valor muito extenso";

// 999.999.999.999,99 in ten-thousandths.
constexpr int64_t Limite = 9'999'999'999'999'900;

// The words of 0 to 999, lower case but for "Cem"; 0 has none.
std::string Extenso1_999(uint32_t numero) {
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

// Appends the words of one group, joined to what is already there by ", ".
void Juntar(std::string& resultado, const std::string& palavras) {
    if (!resultado.empty() && !palavras.empty()) {
        resultado += ", ";
    }
    resultado += palavras;
}

// The words of a group of three digits (0..999) and its name.
std::string Grupo(int64_t numero, std::string_view singular, std::string_view plural) {
    std::string palavras = Extenso1_999(static_cast<uint32_t>(numero));
    if (!palavras.empty()) {
        palavras += numero == 1 ? singular : plural;
    }
    return palavras;
}

bool TerminaCom(const std::string& texto, std::string_view fim) {
    return texto.size() >= fim.size() &&
           texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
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

    std::string palavras = Grupo(inteiro / 1'000'000'000, " bilh\xE3o",
                                 " bilh\xF5"
                                 "es");
    Juntar(palavras, Grupo(inteiro / 1'000'000 % 1000, " milh\xE3o",
                           " milh\xF5"
                           "es"));
    Juntar(palavras, Grupo(inteiro / 1000 % 1000, " mil", " mil"));
    Juntar(palavras, Grupo(inteiro % 1000, "", ""));

    // The single-byte words become UTF-8 before the currency name joins them,
    // so a name with any UTF-8 letters comes out right as well.
    std::string resultado;
    if (!palavras.empty()) {
        const bool de = TerminaCom(palavras, "\xE3o") || TerminaCom(palavras, "\xF5"
                                                                              "es");
        resultado = ParaUTF8(palavras);
        if (valorDezMilesimos < 20000) {
            resultado += ' ';
            resultado += ParaUTF8(moedaSingular);
        } else {
            if (de) {
                resultado += " de";
            }
            resultado += ' ';
            resultado += ParaUTF8(moedaPlural);
        }
    }
    Juntar(resultado, ParaUTF8(Grupo(centavosTotais % 100, " centavo", " centavos")));

    // The last ", " becomes " e ".
    const size_t virgula = resultado.rfind(',');
    if (virgula != std::string::npos) {
        resultado.replace(virgula, 1, " e");
    }

    size_t inicio = 0;
    size_t fim = resultado.size();
    while (inicio < fim && ByteDeBranco(resultado[inicio])) {
        ++inicio;
    }
    while (fim > inicio && ByteDeBranco(resultado[fim - 1])) {
        --fim;
    }
    resultado = resultado.substr(inicio, fim - inicio);

    if (!resultado.empty()) {
        const std::string primeiro = CopiaTexto(resultado, 1, 1);
        resultado.replace(0, primeiro.size(), MaiusculasTexto(primeiro));
    }
    return resultado;
}
