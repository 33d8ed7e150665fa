#include "textutil/uExtenso.h"

#include <array>
#include <string_view>

#include "textutil/uTexto.h"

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
constexpr std::array<const Tabela*, 4> Tabelas = {&Unidades, &DezMais, &Dezenas, &Centenas};

constexpr std::string_view ErroDigito = "<Erro ExtensoDigito>";
constexpr std::string_view ErroNumero = "<Erro Extenso1_999>";
constexpr std::string_view MuitoExtenso = "Valor muito extenso";

// 999.999.999.999,99 in ten-thousandths.
constexpr int64_t Limite = 9'999'999'999'999'900;

// Appends the words of one group, joined to what is already there by ", ".
void Juntar(std::string& resultado, const std::string& palavras) {
    if (!resultado.empty() && !palavras.empty()) {
        resultado += ", ";
    }
    resultado += palavras;
}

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

std::string CopiaDireita(const std::string& texto, int32_t fimDaDireita, int32_t quantidade) {
    const auto tamanho = static_cast<int64_t>(texto.size());
    if (tamanho < fimDaDireita || quantidade <= 0) {
        return {};
    }
    int64_t inicio = tamanho - fimDaDireita - quantidade + 2; // 1-based
    if (inicio < 1) {
        inicio = 1;
    }
    if (inicio > tamanho) {
        return {};
    }
    return texto.substr(static_cast<size_t>(inicio - 1), static_cast<size_t>(quantidade));
}

std::string CompletarEsquerda(const std::string& texto, int32_t largura,
                              std::string preenchimento) {
    if (preenchimento.empty()) {
        preenchimento = " ";
    }
    std::string r;
    if (static_cast<int64_t>(texto.size()) < largura) {
        const size_t falta = static_cast<size_t>(largura) - texto.size();
        const size_t vezes = (falta + preenchimento.size() - 1) / preenchimento.size();
        r.reserve(vezes * preenchimento.size() + texto.size());
        for (size_t i = 0; i < vezes; ++i) {
            r += preenchimento;
        }
    }
    r += texto;
    return CopiaDireita(r, 1, largura);
}

std::string ExtensoDigito(char digito, uint8_t tipo) {
    if (tipo >= Tabelas.size() || digito < '0' || digito > '9') {
        return std::string(ErroDigito);
    }
    return std::string((*Tabelas[tipo])[static_cast<size_t>(digito - '0')]);
}

std::string Extenso1_999(uint32_t numero) {
    if (numero > 999) {
        return std::string(ErroNumero);
    }
    if (numero == 100) {
        return "Cem";
    }
    const char s1 = static_cast<char>('0' + numero / 100);
    const char s2 = static_cast<char>('0' + numero / 10 % 10);
    const char s3 = static_cast<char>('0' + numero % 10);
    const std::string centena = ExtensoDigito(s1, 3);
    std::string dezena;
    std::string unidade;
    if (s2 == '1') {
        dezena = ExtensoDigito(s3, 1);
    } else {
        dezena = ExtensoDigito(s2, 2);
        unidade = ExtensoDigito(s3, 0);
    }
    std::string r = centena;
    if (!r.empty() && !dezena.empty()) {
        r += " e ";
    }
    r += dezena;
    if (!r.empty() && !unidade.empty()) {
        r += " e ";
    }
    r += unidade;
    return r;
}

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
