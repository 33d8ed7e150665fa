#include "printing/uImpressao.h"

#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"
#include "platform/gui/uCanvas.h"
#include "platform/gui/uMensagem.h"
#include "printing/uNota.h"
#include "printing/uPaginas.h"
#include "printing/uServidorImpressao.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>
#include <utility>

TTabelaRecursos& RecursosImpressao() {
    static TTabelaRecursos tabela(
        "uimpressao",
        {
            {"serroiniciarimpressao", "Unable to start printing."},
            {"snenhumaimpressora", "No printer is installed. Install a printer in Windows "
                                   "and print again."},
            {"sservidornaoresponde", "The print server does not answer. For now the note can "
                                     "only be saved as a PDF file; to print on paper, restart "
                                     "the print service (CUPS) and print again."},
            {"sservidorparouaoimprimir", "The print server stopped answering and the note was not "
                                         "printed. The fields are kept: print again when it "
                                         "answers."},
            {"strabalhorecusado", "The printer \"%1\" did not take the note: %2. The fields "
                                  "are kept: print again when the printer is ready."},
            {"sfilanaoaceita", "its queue is not accepting jobs"},
            {"sservidorparado", "the print server is not running"},
            {"simpressorainexistente", "the printer no longer exists"},
            {"ssempermissao", "this user may not print on it"},
            {"soutromotivo", "the print server answered \"%1\""},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosImpressao);

TEscolhaImpressora& Escolha() {
    static TEscolhaImpressora escolha;
    return escolha;
}

// Ends the job when it goes out of scope, whatever happened while drawing.
class TFimDoTrabalho {
public:
    explicit TFimDoTrabalho(QPainter& pintor) : pintor(pintor) {}
    TFimDoTrabalho(const TFimDoTrabalho&) = delete;
    TFimDoTrabalho& operator=(const TFimDoTrabalho&) = delete;
    ~TFimDoTrabalho() { pintor.end(); }

private:
    QPainter& pintor;
};

} // namespace

bool EscolherImpressoraNoDialogo(QPrinter& impressora, int paginas) {
    // The dialog offers the printer chosen last in this run, while it still exists.
    static QString ultima;
    if (!ultima.isEmpty() && !QPrinterInfo::printerInfo(ultima).isNull()) {
        impressora.setPrinterName(ultima);
    }
#ifdef _WIN32
    // Windows' own print dialog offers nothing to print to without a printer,
    // and closes at once as if cancelled: say why instead.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        throw EErro(sNenhumaImpressora.Texto());
    }
#endif
    QPrintDialog dialogo(&impressora, nullptr);
    OferecerPaginas(dialogo, paginas);
    if (dialogo.exec() != QDialog::Accepted) {
        return false;
    }
    if (impressora.outputFormat() == QPrinter::NativeFormat) {
        ultima = impressora.printerName();
    }
    return true;
}

TEscolhaImpressora DefinirEscolhaImpressora(TEscolhaImpressora escolha) {
    return std::exchange(Escolha(), std::move(escolha));
}

void ImprimirTrabalho(const std::function<void(TCanvas&)>& desenhar) {
    ImprimirTrabalho(1, [&desenhar](TCanvas& canvas, const QPageRanges&) { desenhar(canvas); });
}

void ImprimirTrabalho(int paginas,
                      const std::function<void(TCanvas&, const QPageRanges&)>& desenhar) {
    // A server that does not answer would freeze the window in every printer
    // call below, the printer's creation included: say so, and let what still
    // works, printing to a file, go on.
    std::optional<TServidorDesligado> desligado;
    if (SondarServidor() == TEstadoServidor::NaoResponde) {
        MostrarMensagem(sServidorNaoResponde.Texto());
        desligado.emplace();
    }
    QPrinter impressora(QPrinter::HighResolution);
    const bool escolhida =
        Escolha() ? Escolha()(impressora) : EscolherImpressoraNoDialogo(impressora, paginas);
    if (!escolhida) {
        Abortar();
    }
    const QPageRanges escolhidas = PaginasEscolhidas(impressora, paginas);
    const bool aoServidor = TrabalhoVaiAoServidor(impressora);
    // The dialog may have stayed open long enough for the server to hang.
    if (aoServidor && !desligado && SondarServidor() == TEstadoServidor::NaoResponde) {
        throw EErro(sServidorParouAoImprimir.Texto());
    }
    impressora.setDocName(QString::fromUtf8(TituloTrabalho));
    QPainter pintor;
    if (!pintor.begin(&impressora)) {
        throw EErro(sErroIniciarImpressao.Texto());
    }
    {
        TFimDoTrabalho fim(pintor);
        TCanvas canvas(pintor);
        desenhar(canvas, escolhidas);
    }
    if (aoServidor) {
        if (const std::optional<QString> motivo = RecusaDoTrabalho()) {
            throw EErro(
                sTrabalhoRecusado.TextoQt().arg(impressora.printerName(), *motivo).toStdString());
        }
    }
}

void ImprimirNota(const TDadosNota& dados) {
    ImprimirTrabalho([&dados](TCanvas& canvas) { DesenharNota(canvas, dados); });
}
