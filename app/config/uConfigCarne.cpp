/*
 * Turns four carnê choices into ini texts and back, starting from a default TOpcoesCarne and
 * replacing a default only when the file's text is acceptable. Numbers pass through Numero, and
 * words are matched against the same constants that SalvarOpcoesCarne writes, so both directions
 * stay in step.
 */
#include "app/config/uConfigCarne.h"

#include "platform/core/uArquivoIni.h"
#include "textutil/uTexto.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {

constexpr const char* kSecao = "Carne";

// The interval and the amount are written as words, readable in the file.
constexpr std::array<std::string_view, 3> kIntervalos{"Mensal", "Quinzenal", "Semanal"};
constexpr std::string_view kValorTotal = "Total";
constexpr std::string_view kValorParcela = "Parcela";

// The whole text as a number within [minimo, maximo], or padrao.
int Numero(const std::string& texto, int minimo, int maximo, int padrao) {
    int n = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    // from_chars stops at the first character that does not fit: "12x" gives 12, but fim is short
    // of the end, so padrao is returned. An empty text or a leading space is an error at once.
    if (erro != std::errc() || fim != texto.data() + texto.size() || n < minimo || n > maximo) {
        return padrao;
    }
    return n;
}

} // namespace

TOpcoesCarne CarregarOpcoesCarne(const std::string& caminhoIni) {
    const TArquivoIni ini(caminhoIni);
    TOpcoesCarne opcoes;
    opcoes.Parcelas =
        Numero(ini.LerTexto(kSecao, "Parcelas"), MinimoParcelas, MaximoParcelas, opcoes.Parcelas);
    const std::string intervalo = ini.LerTexto(kSecao, "Intervalo");
    for (size_t i = 0; i < kIntervalos.size(); ++i) {
        if (TextoIgual(intervalo, std::string(kIntervalos[i]))) {
            // The position in kIntervalos is used as the enum's value, here and when saving, so
            // the words must keep the order of TIntervalo. An unknown word matches nothing and
            // leaves the default.
            opcoes.Intervalo = static_cast<TIntervalo>(i);
        }
    }
    const std::string valor = ini.LerTexto(kSecao, "Valor");
    if (TextoIgual(valor, std::string(kValorParcela))) {
        opcoes.ValorTotal = false;
    } else if (TextoIgual(valor, std::string(kValorTotal))) {
        opcoes.ValorTotal = true;
    }
    // Out of range is not brought to the nearest limit: "3" gives the default, not 2.
    opcoes.NotasPorPagina =
        Numero(ini.LerTexto(kSecao, "NotasPorPagina"), 1, 2, opcoes.NotasPorPagina);
    return opcoes;
}

void SalvarOpcoesCarne(const std::string& caminhoIni, const TOpcoesCarne& opcoes) {
    TArquivoIni ini(caminhoIni);
    ini.EscreverTextos(
        kSecao, {{"Parcelas", std::to_string(opcoes.Parcelas)},
                 {"Intervalo", std::string(kIntervalos[static_cast<size_t>(opcoes.Intervalo)])},
                 {"Valor", std::string(opcoes.ValorTotal ? kValorTotal : kValorParcela)},
                 {"NotasPorPagina", std::to_string(opcoes.NotasPorPagina)}});
}
