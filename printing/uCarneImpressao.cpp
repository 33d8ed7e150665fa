/*
 * Draws a run of notes on half sheets and prints it as one job. One callback, which draws note i
 * on the canvas it is handed, serves both the single page and the whole run, while the half-sheet
 * routines decide which notes a page takes. ImprimirCarne checks the texts, completes the options
 * and passes the job a callback that draws the chosen pages.
 */
#include "printing/uCarneImpressao.h"

#include "nota/uCarne.h"
#include "platform/core/uErros.h"
#include "printing/uImpressao.h"

#include <QPainter>
#include <QRegularExpression>

#include <optional>

namespace {

// The function returned keeps a reference to notas, so it must not outlive the vector; both uses
// below finish within one call.
TDesenhoPeca DesenhoNota(const std::vector<TDadosNota>& notas) {
    return [&notas](TCanvas& canvas, size_t i) {
        DesenharNota(canvas, notas[i]);
    };
}

} // namespace

void DesenharPaginaCarne(QPainter& pintor, const std::vector<TDadosNota>& notas, size_t primeira,
                         int notasPorPagina) {
    DesenharPaginaMeiasFolhas(pintor, notas.size(), primeira, notasPorPagina, DesenhoNota(notas));
}

void DesenharCarne(QPainter& pintor, const std::vector<TDadosNota>& notas, int notasPorPagina,
                   const QPageRanges& paginas) {
    DesenharMeiasFolhas(pintor, notas.size(), notasPorPagina, paginas, DesenhoNota(notas));
}

QString NomeDocumentoCarne(const std::vector<TDadosNota>& notas) {
    if (notas.empty()) {
        return sNomeCarneSemNumero.TextoQt().arg(QString());
    }
    const TDadosNota& primeira = notas.front();
    // "<number>-k/N", or "k/N" alone (NumeroParcela).
    const QString numero = QString::fromStdString(primeira.Numero);
    // The greedy group cuts only the last "-k/N": "A-1-2/3" gives "A-1". A bare "2/3" does not
    // match, leaving the base empty and the name to the issuer.
    static const QRegularExpression parcela(QStringLiteral("^(.*)-[0-9]+/[0-9]+$"));
    const QRegularExpressionMatch achado = parcela.match(numero);
    const QString base = achado.hasMatch() ? achado.captured(1) : QString();
    return base.isEmpty() ? sNomeCarneSemNumero.TextoQt().arg(
                                QString::fromStdString(primeira.EmitenteNome).toUpper())
                          : sNomeCarne.TextoQt().arg(base);
}

TImpressaoFeita ImprimirCarne(const std::vector<TDadosNota>& notas, int notasPorPagina,
                              TOpcoesTrabalho opcoes) {
    if (const std::optional<TRecusaNota> recusa = ConferirTextosNotas(notas)) {
        throw EErro(recusa->Mensagem);
    }
    // Replaces any count the caller set, whereas a document name already given is kept.
    opcoes.Notas = notas.size();
    if (opcoes.NomeDocumento.isEmpty()) {
        opcoes.NomeDocumento = NomeDocumentoCarne(notas);
    }
    const int paginas = PaginasCarne(static_cast<int>(notas.size()), notasPorPagina);
    return ImprimirTrabalho(
        paginas,
        [&](QPainter& pintor, const QPageRanges& escolhidas) {
            DesenharCarne(pintor, notas, notasPorPagina, escolhidas);
        },
        opcoes);
}
