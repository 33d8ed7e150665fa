#include "uImpressao.h"

#include "uCanvas.h"
#include "uErros.h"
#include "uNota.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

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
    QPrintDialog dialogo(&impressora, nullptr);
    return dialogo.exec() == QDialog::Accepted;
}

void DefinirEscolhaImpressora(TEscolhaImpressora escolha) {
    Escolha() = std::move(escolha);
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
        throw EErro("Não foi possível iniciar a impressão.");
    }
    TFimDoTrabalho fim(pintor);
    TCanvas canvas(pintor);
    desenhar(canvas);
}

void ImprimirNota(const TDadosNota& dados) {
    ImprimirTrabalho([&dados](TCanvas& canvas) { DesenharNota(canvas, dados); });
}
