#include "printing/uServidorImpressao.h"

#include "printing/uImpressao.h"

#include <QApplication>
#include <QEventLoop>
#include <QPrinter>
#include <QTimer>

#ifdef QUIRAVEL_CUPS
#include <cups/cups.h>

#include <memory>
#include <mutex>
#include <thread>
#endif

namespace {

// IPP status codes (RFC 8011 and CUPS' own) that the user can act upon.
enum : int {
    PrimeiroErro = 0x0400, // client-error-bad-request; below are successes
    Proibido = 0x0401,
    NaoAutenticado = 0x0402,
    NaoAutorizado = 0x0403,
    NaoEncontrado = 0x0406,
    Removido = 0x0407,
    ErroInterno = 0x0500,
    ServicoIndisponivel = 0x0502,
    NaoAceitaTrabalhos = 0x0506,
    AutenticacaoCancelada = 0x1000,
};

} // namespace

QString MotivoDaRecusa(int status, const QString& textoDoServidor) {
    switch (status) {
    case NaoAceitaTrabalhos:
        return sFilaNaoAceita.TextoQt();
    case ServicoIndisponivel:
        return sServidorParado.TextoQt();
    case NaoEncontrado:
    case Removido:
        return sImpressoraInexistente.TextoQt();
    case Proibido:
    case NaoAutenticado:
    case NaoAutorizado:
    case AutenticacaoCancelada:
        return sSemPermissao.TextoQt();
    default:
        return sOutroMotivo.TextoQt().arg(textoDoServidor);
    }
}

bool TrabalhoVaiAoServidor(const QPrinter& impressora) {
#ifdef QUIRAVEL_CUPS
    return impressora.outputFormat() == QPrinter::NativeFormat &&
           impressora.outputFileName().isEmpty();
#else
    Q_UNUSED(impressora);
    return false;
#endif
}

#ifdef QUIRAVEL_CUPS

namespace {

// What the asking thread leaves for the window; shared, so that a thread the
// library keeps longer than its bounds can still finish on its own. While the
// window waits, laco is its event loop, which the answer ends at once.
struct TSondagem {
    std::mutex trava;
    QEventLoop* laco = nullptr;
    bool pronta = false;
    TEstadoServidor estado = TEstadoServidor::NaoResponde;
};

} // namespace

TEstadoServidor PerguntarAoServidor(std::chrono::milliseconds limite) {
    const auto inicio = std::chrono::steady_clock::now();
    const int ms = static_cast<int>(limite.count());
    int cancelar = 0;
    http_t* conexao = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                   ms, &cancelar);
    if (conexao == nullptr) {
        // A refused connection or a missing socket fails at once; only a
        // connection that hangs takes the whole bound.
        return std::chrono::steady_clock::now() - inicio >= limite / 2
                   ? TEstadoServidor::NaoResponde
                   : TEstadoServidor::Ausente;
    }
    // Gives up on the first wait that passes the bound instead of waiting again.
    httpSetTimeout(
        conexao, static_cast<double>(ms) / 1000.0, [](http_t*, void*) { return 0; }, nullptr);
    ipp_t* resposta = cupsDoRequest(conexao, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool respondeu = resposta != nullptr;
    ippDelete(resposta);
    httpClose(conexao);
    return respondeu ? TEstadoServidor::Responde : TEstadoServidor::NaoResponde;
}

namespace {

// A local socket that cannot exist (a path below a file): connecting to it
// fails at once.
constexpr const char* ServidorInexistente = "/dev/null/quiravel-sem-servidor";

} // namespace

TEstadoServidor SondarServidor(std::chrono::milliseconds limite) {
    auto sondagem = std::make_shared<TSondagem>();
    std::thread([sondagem, limite] {
        const TEstadoServidor estado = PerguntarAoServidor(limite);
        const std::lock_guard<std::mutex> guarda(sondagem->trava);
        sondagem->estado = estado;
        sondagem->pronta = true;
        if (sondagem->laco != nullptr) {
            QMetaObject::invokeMethod(sondagem->laco, &QEventLoop::quit, Qt::QueuedConnection);
        }
    }).detach();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop laco;
    // Connecting and answering each have the bound; a little more for the thread.
    QTimer::singleShot(limite * 2 + std::chrono::milliseconds(500), &laco, &QEventLoop::quit);
    bool esperar = false;
    {
        const std::lock_guard<std::mutex> guarda(sondagem->trava);
        esperar = !sondagem->pronta;
        sondagem->laco = esperar ? &laco : nullptr;
    }
    if (esperar) {
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QApplication::restoreOverrideCursor();
    // The loop goes out of scope: the thread must not reach it any more.
    const std::lock_guard<std::mutex> guarda(sondagem->trava);
    sondagem->laco = nullptr;
    return sondagem->pronta ? sondagem->estado : TEstadoServidor::NaoResponde;
}

TServidorDesligado::TServidorDesligado() {
    cupsSetServer(ServidorInexistente);
}

TServidorDesligado::~TServidorDesligado() {
    cupsSetServer(nullptr); // back to the one the environment names
}

std::optional<QString> RecusaDoTrabalho() {
    // The library keeps, per thread, the status of the last request: the job's
    // submission is the last one the print engine made when the job ended.
    const int status = cupsLastError();
    if (status < PrimeiroErro) {
        return std::nullopt;
    }
    const QString texto = QString::fromUtf8(cupsLastErrorString());
    // A connection that failed reads as an internal error with the system's
    // words ("No such file or directory"); the server's state says more.
    if (status == ErroInterno && SondarServidor() != TEstadoServidor::Responde) {
        return MotivoDaRecusa(ServicoIndisponivel, texto);
    }
    return MotivoDaRecusa(status, texto);
}

#else

TEstadoServidor SondarServidor(std::chrono::milliseconds) {
    return TEstadoServidor::Responde;
}

TEstadoServidor PerguntarAoServidor(std::chrono::milliseconds) {
    return TEstadoServidor::Responde;
}

TServidorDesligado::TServidorDesligado() = default;
TServidorDesligado::~TServidorDesligado() = default;

std::optional<QString> RecusaDoTrabalho() {
    return std::nullopt;
}

#endif
