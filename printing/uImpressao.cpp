#include "printing/uImpressao.h"

#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"
#include "platform/gui/uCanvas.h"
#include "printing/uNota.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

TTabelaRecursos& RecursosImpressao() {
    static TTabelaRecursos tabela("uimpressao",
                                  {
                                      {"serroiniciarimpressao", "Unable to start printing."},
                                      {"snenhumaimpressora",
                                       "No printer is installed. Install a printer in Windows "
                                       "and print again."},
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

bool EscolherImpressoraNoDialogo(QPrinter& impressora) {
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
    QPrinter impressora(QPrinter::HighResolution);
    const bool escolhida =
        Escolha() ? Escolha()(impressora) : EscolherImpressoraNoDialogo(impressora);
    if (!escolhida) {
        Abortar();
    }
    impressora.setDocName(QString::fromUtf8(TituloTrabalho));
    QPainter pintor;
    if (!pintor.begin(&impressora)) {
        throw EErro(sErroIniciarImpressao.Texto());
    }
    TFimDoTrabalho fim(pintor);
    TCanvas canvas(pintor);
    desenhar(canvas);
}

void ImprimirNota(const TDadosNota& dados) {
    ImprimirTrabalho([&dados](TCanvas& canvas) { DesenharNota(canvas, dados); });
}
