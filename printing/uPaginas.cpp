/*
 * Carries the user's choice of pages from the print dialog to the drawing. OferecerPaginas sets
 * the dialog's range before it is shown; once the printer is set up, PaginasEscolhidas reads the
 * choice back, clips it to the job and takes the page list out of the options meant for the
 * server.
 */
#include "printing/uPaginas.h"

#include "platform/core/uErros.h"
#include "platform/core/uSistema.h"

#include <QList>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

TTabelaRecursos& RecursosPaginas() {
    static TTabelaRecursos tabela(
        "upaginas",
        {
            {"spaginasforadotrabalho", "None of the pages chosen (%1) is in this print job, "
                                       "whose pages go from 1 to %2. Nothing was printed."},
            {"spaginaunicaforadotrabalho", "None of the pages chosen (%1) is in this print job, "
                                           "which has a single page. Nothing was printed."},
        });
    return tabela;
}

namespace {

// Built during static initialisation; it is given the function, not the table, whose local static
// is built at the first call, whichever file comes first.
const TRegistroRecursos registro(RecursosPaginas);

// Where Qt's CUPS print engine keeps the job's options for the server: a list
// of names, each followed by its value.
constexpr auto OpcoesCups = QPrintEngine::PrintEnginePropertyKey(0xfe00);

void NaoEscolherNoServidor(QPrinter& impressora) {
    QPrintEngine* motor = impressora.printEngine();
    QStringList opcoes = motor->property(OpcoesCups).toStringList();
    // Steps by pairs, so a value that happens to read "page-ranges" is not taken for a name; an
    // empty list leaves the engine untouched.
    for (qsizetype i = 0; i + 1 < opcoes.size(); i += 2) {
        if (opcoes[i] == u"page-ranges") {
            opcoes.remove(i, 2);
            motor->setProperty(OpcoesCups, opcoes);
            return;
        }
    }
}

} // namespace

void OferecerPaginas(QPrintDialog& dialogo, int paginas) {
    // Wine's print dialog shows a range but hands every page back as chosen:
    // offered there, pages the user left out would print all the same.
    if (SobWine()) {
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return;
    }
    paginas = std::max(paginas, 1);
    dialogo.setMinMax(1, paginas); // also offers the range
    dialogo.setFromTo(1, paginas);
    dialogo.setPrintRange(QAbstractPrintDialog::AllPages);
}

QPageRanges PaginasEscolhidas(QPrinter& impressora, int paginas) {
    paginas = std::max(paginas, 1);
    QPageRanges escolhidas;
    const QPageRanges pedidas = impressora.pageRanges();
    // The print range is asked first: page ranges may be set on the printer while it is to print
    // every page.
    if (impressora.printRange() != QPrinter::PageRange || pedidas.isEmpty()) {
        escolhidas.addRange(1, paginas);
        return escolhidas;
    }
    for (const QPageRanges::Range& faixa : pedidas.toRangeList()) {
        const int de = std::max(faixa.from, 1);
        const int ate = std::min(faixa.to, paginas);
        // In a job of 4 pages, 2-9 becomes 2-4, while 6-9 becomes 6-4 and is dropped.
        if (de <= ate) {
            escolhidas.addRange(de, ate);
        }
    }
    if (escolhidas.isEmpty()) {
        const QString texto = paginas == 1
                                  ? sPaginaUnicaForaDoTrabalho.TextoQt().arg(pedidas.toString())
                                  : sPaginasForaDoTrabalho.TextoQt().arg(pedidas.toString(),
                                                                         QString::number(paginas));
        throw EErro(texto.toStdString());
    }
    NaoEscolherNoServidor(impressora);
    return escolhidas;
}
