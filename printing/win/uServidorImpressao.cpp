// The print server on Windows: the system's own spooler, which always
// answers; only its answer to each job is checked.
#include "printing/uServidorImpressao.h"

#include "platform/core/uErros.h"

#include <QPrinter>

bool TrabalhoVaiAoServidor(const QPrinter& impressora) {
    // Windows prints to a file through the spooler too, which fails alike.
    return impressora.outputFormat() == QPrinter::NativeFormat;
}

TSondagem SondarServidor(std::chrono::milliseconds, const TRelatoImpressao&) {
    return {TEstadoServidor::Responde, std::nullopt};
}

TSondagem PerguntarAoServidor(std::chrono::milliseconds) {
    return {TEstadoServidor::Responde, std::nullopt};
}

namespace {

// Windows' spooler answers a job through the print device: it cannot begin the
// document or a page (StartDoc, StartPage) or cannot end them (EndPage,
// EndDoc), for instance when the queue refuses jobs. Qt's print engine gives
// up on a failed beginning but only warns of a failed end, so the job's thread
// watches the engine's warnings while it prints. The flag is the job thread's
// own: the warning is written by the thread that printed.
thread_local bool dispositivoFalhou = false;
QtMessageHandler tratadorAnterior = nullptr;

void VigiarDispositivo(QtMsgType tipo, const QMessageLogContext& contexto,
                       const QString& mensagem) {
    if (tipo == QtWarningMsg && mensagem.contains(QLatin1String("PrintEngine::")) &&
        mensagem.contains(QLatin1String(" failed"))) {
        dispositivoFalhou = true;
    }
    if (tratadorAnterior != nullptr) {
        tratadorAnterior(tipo, contexto, mensagem);
    }
}

// Any status a server would call an error: the spooler did not take the job.
constexpr int SpoolerRecusou = Ipp::PrimeiroErro;

} // namespace

TEnvio RespostaDoEnvio() {
    return dispositivoFalhou ? TEnvio{SpoolerRecusou, sSpoolerRecusou.TextoQt()} : TEnvio{};
}

// The spooler is the system's own and always answers: only its answer to each
// job is checked.
struct TComandoServidor::TDados {
    std::size_t Notas = 1;
    TDocumentoImpresso Documento = TDocumentoImpresso::Nota;
    TRelatoImpressao Relato;
};

TComandoServidor::TComandoServidor(std::size_t notas, std::chrono::milliseconds,
                                   TRelatoImpressao relato, TDocumentoImpresso documento)
    : d_(std::make_unique<TDados>()) {
    d_->Notas = notas;
    d_->Documento = documento;
    d_->Relato = std::move(relato);
}
TComandoServidor::~TComandoServidor() = default;
bool TComandoServidor::Parou() const {
    return false;
}
void TComandoServidor::AvisarSeParou() {}
bool TComandoServidor::AvisarSemImpressoras() {
    return false;
}
void TComandoServidor::ConferirAntesDoEnvio() {}

void TComandoServidor::ConferirEnvio(const TEnvio& envio, const QString& impressora) {
    if (envio.Status < Ipp::PrimeiroErro) {
        return;
    }
    const TRecursoTexto& texto = mTrabalhoRecusado.Para(d_->Documento, d_->Notas);
    throw EErro(texto.TextoQt().arg(impressora, envio.Texto).toStdString());
}

TComandoServidor::TAvisosImediatos::TAvisosImediatos(TComandoServidor& comando)
    : comando_(comando), antes_(false) {}
TComandoServidor::TAvisosImediatos::~TAvisosImediatos() = default;

TComandoServidor::TNaThread::TNaThread(const TComandoServidor&) {
    dispositivoFalhou = false;
    tratadorAnterior = qInstallMessageHandler(VigiarDispositivo);
}

TComandoServidor::TNaThread::~TNaThread() {
    qInstallMessageHandler(tratadorAnterior);
}
