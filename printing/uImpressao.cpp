#include "printing/uImpressao.h"

#include "nota/uDadosNota.h"
#include "platform/core/uCaminho.h"
#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"
#include "platform/gui/uCanvas.h"
#include "printing/uArquivoImpressao.h"
#include "printing/uNota.h"
#include "printing/uPaginas.h"
#include "printing/uServidorImpressao.h"

#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <exception>
#include <optional>
#include <thread>
#include <utility>

TTabelaRecursos& RecursosImpressao() {
    static TTabelaRecursos tabela(
        "uimpressao",
        {
            {"serroiniciarimpressao", "Unable to start printing."},
            {"snenhumaimpressora", "No printer is installed. Install a printer in Windows "
                                   "and print again."},
            {"stituloimprimirarquivo", "Print to File"},
            {"sfiltroimprimirarquivo", "PDF documents (*.pdf);;All files (*)"},
            {"snomenota", "Note %1"},
            {"snomenotasemnumero", "Note - %1"},
            {"snomesegundavia", "%1 - second copy"},
            {"snomecarne", "Payment book %1"},
            {"snomecarnesemnumero", "Payment book - %1"},
            {"snomerecibo", "Receipt %1 - %2"},
            {"snomerecibos", "Receipts %1 to %2 - %3"},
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

// What the job's thread found.
struct TResultadoTrabalho {
    bool Iniciado = false;
    std::exception_ptr ErroDoDesenho;
    TEnvio Envio;
};

// Runs trabalho on a thread of its own while the window keeps painting,
// reported busy, with user input held back, until it is done.
void EmOutraThread(const std::function<void()>& trabalho, const TRelatoImpressao& relato) {
    const TEsperaRelatada espera(relato);
    QEventLoop laco;
    std::thread thread([&] {
        trabalho();
        // Queued: it ends the loop once the loop runs, even if it has not yet.
        QMetaObject::invokeMethod(&laco, &QEventLoop::quit, Qt::QueuedConnection);
    });
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    thread.join();
}

// The job on the printer chosen: begun, drawn and ended on a thread of its
// own, which reaches the server as the command does (and so within its bound).
TResultadoTrabalho ExecutarTrabalho(QPrinter& impressora,
                                    const std::function<void(QPainter&)>& desenhar,
                                    const TComandoServidor& comando,
                                    const TRelatoImpressao& relato) {
    TResultadoTrabalho resultado;
    const auto trabalho = [&] {
        const TComandoServidor::TNaThread naThread(comando);
        QPainter pintor;
        if (pintor.begin(&impressora)) {
            resultado.Iniciado = true;
            TFimDoTrabalho fim(pintor);
            try {
                desenhar(pintor);
            } catch (...) {
                resultado.ErroDoDesenho = std::current_exception();
            }
        }
        resultado.Envio = RespostaDoEnvio();
    };
    EmOutraThread(trabalho, relato);
    return resultado;
}

} // namespace

bool EscolherImpressoraNoDialogo(QPrinter& impressora, int paginas) {
    // The dialog offers the printer chosen last in this run, while it still exists.
    static QString ultima;
    if (!ultima.isEmpty() && !QPrinterInfo::printerInfo(ultima).isNull()) {
        impressora.setPrinterName(ultima);
    }
    if (QPrinterInfo::availablePrinterNames().isEmpty() &&
        !TComandoServidor::AvisarSemImpressoras()) {
        // Windows' own print dialog offers nothing to print to without a
        // printer, and closes at once as if cancelled: say why instead.
        throw EErro(sNenhumaImpressora.Texto());
    }
    QPrintDialog dialogo(&impressora, nullptr);
    OferecerPaginas(dialogo, paginas);
    const TVigiaParaArquivo vigia;
    if (dialogo.exec() != QDialog::Accepted || !NomearArquivoImpressao(impressora, vigia)) {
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

TImpressaoFeita ImprimirTrabalho(const std::function<void(TCanvas&)>& desenhar,
                                 const TOpcoesTrabalho& opcoes) {
    return ImprimirTrabalho(
        1,
        [&desenhar](QPainter& pintor, const QPageRanges&) {
            TCanvas canvas(pintor);
            desenhar(canvas);
        },
        opcoes);
}

TImpressaoFeita ImprimirTrabalho(int paginas,
                                 const std::function<void(QPainter&, const QPageRanges&)>& desenhar,
                                 const TOpcoesTrabalho& opcoes) {
    // From here on no call to the server can keep the window waiting past the bound.
    TComandoServidor comando(opcoes.Notas, opcoes.Limite, opcoes.Relato, opcoes.Documento);
    QPrinter impressora(QPrinter::HighResolution);
    // The dialog offers a file named for the document; the queue shows the job's title.
    impressora.setDocName(NomeArquivo(
        opcoes.NomeDocumento.isEmpty() ? QString::fromUtf8(TituloTrabalho) : opcoes.NomeDocumento,
        QStringLiteral(".pdf")));
    bool escolhida = false;
    {
        // The server may stop while the dialog waits for the user: say so then.
        const TComandoServidor::TAvisosImediatos avisos(comando);
        escolhida =
            Escolha() ? Escolha()(impressora) : EscolherImpressoraNoDialogo(impressora, paginas);
    }
    if (!escolhida) {
        comando.AvisarSeParou();
        Abortar();
    }
    const QPageRanges escolhidas = PaginasEscolhidas(impressora, paginas);
    // A job that does not go to a file needs the server, even when the printer
    // could not be set because the server stopped.
    if (impressora.outputFileName().isEmpty()) {
        comando.ConferirAntesDoEnvio();
    }
    const bool aoServidor = TrabalhoVaiAoServidor(impressora);
    impressora.setDocName(QString::fromUtf8(TituloTrabalho));
    const TResultadoTrabalho resultado = ExecutarTrabalho(
        impressora, [&](QPainter& pintor) { desenhar(pintor, escolhidas); }, comando,
        opcoes.Relato);
    if (!resultado.Iniciado) {
        // Windows' spooler may have said why it could not begin the job.
        if (aoServidor) {
            comando.ConferirEnvio(resultado.Envio, impressora.printerName());
        }
        throw EErro(sErroIniciarImpressao.Texto());
    }
    if (resultado.ErroDoDesenho) {
        std::rethrow_exception(resultado.ErroDoDesenho);
    }
    if (aoServidor) {
        comando.ConferirEnvio(resultado.Envio, impressora.printerName());
    } else {
        comando.AvisarSeParou();
    }
    return {.Destino = impressora.outputFileName().isEmpty()
                           ? impressora.printerName()
                           : QDir::toNativeSeparators(impressora.outputFileName()),
            .Paginas = escolhidas};
}

QString NomeDocumentoNota(const TDadosNota& dados) {
    const QString nome =
        dados.Numero.empty()
            ? sNomeNotaSemNumero.TextoQt().arg(QString::fromStdString(dados.EmitenteNome).toUpper())
            : sNomeNota.TextoQt().arg(QString::fromStdString(dados.Numero));
    return dados.Marca == MarcaSegundaVia ? sNomeSegundaVia.TextoQt().arg(nome) : nome;
}

TImpressaoFeita ImprimirNota(const TDadosNota& dados, TOpcoesTrabalho opcoes) {
    if (const std::optional<TRecusaNota> recusa = ConferirTextosNotas({dados})) {
        throw EErro(recusa->Mensagem);
    }
    if (opcoes.NomeDocumento.isEmpty()) {
        opcoes.NomeDocumento = NomeDocumentoNota(dados);
    }
    return ImprimirTrabalho([&dados](TCanvas& canvas) { DesenharNota(canvas, dados); }, opcoes);
}
