#include "printing/uServidorImpressao.h"

#include "printing/uImpressao.h"

#include <QApplication>
#include <QEventLoop>
#include <QPrinter>
#include <QTimer>

#include <algorithm>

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
// library keeps longer than its bound can still finish on its own. While the
// window waits, laco is its event loop, which the answer ends at once.
struct TSondagem {
    std::mutex trava;
    QEventLoop* laco = nullptr;
    bool pronta = false;
    TEstadoServidor estado = TEstadoServidor::NaoResponde;
};

} // namespace

namespace {

// Whatever the library waits for, it gives up on the first wait that passes
// the connection's timeout instead of waiting again.
int Desistir(http_t*, void*) {
    return 0;
}

} // namespace

TEstadoServidor PerguntarAoServidor(std::chrono::milliseconds limite) {
    using TRelogio = std::chrono::steady_clock;
    const auto prazo = TRelogio::now() + limite;
    const auto resta = [&prazo] {
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(prazo - TRelogio::now())
                   .count()));
    };
    int cancelar = 0;
    http_t* conexao = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                   static_cast<int>(limite.count()), &cancelar);
    if (conexao == nullptr) {
        // A refused connection or a missing socket fails at once; only a
        // connection that hangs takes the whole bound.
        return resta() * 2 <= limite.count() ? TEstadoServidor::NaoResponde
                                             : TEstadoServidor::Ausente;
    }

    // The request by hand rather than through cupsDoRequest, whose own waits
    // (a second for an interim answer, then the timeout again) would add up
    // past the bound. Every wait below gives up when the bound is reached.
    ipp_t* pedido = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    httpSetTimeout(conexao, std::max(resta(), 1) / 1000.0, Desistir, nullptr);
    httpClearFields(conexao);
    httpSetField(conexao, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(conexao, ippLength(pedido));
    bool enviado = httpPost(conexao, "/") == 0;
    while (enviado) {
        const ipp_state_t estado = ippWrite(conexao, pedido);
        if (estado == IPP_STATE_DATA) {
            break;
        }
        enviado = estado != IPP_STATE_ERROR;
    }
    ippDelete(pedido);

    TEstadoServidor resultado = TEstadoServidor::NaoResponde;
    http_status_t http = HTTP_STATUS_ERROR;
    if (enviado) {
        http = HTTP_STATUS_CONTINUE;
        while (http == HTTP_STATUS_CONTINUE && resta() > 0 && httpWait(conexao, resta())) {
            http = httpUpdate(conexao);
        }
    }
    if (http == HTTP_STATUS_OK) {
        ipp_t* resposta = ippNew();
        ipp_state_t estado = IPP_STATE_IDLE;
        while (estado != IPP_STATE_DATA && estado != IPP_STATE_ERROR) {
            estado = ippRead(conexao, resposta);
        }
        if (estado == IPP_STATE_DATA) {
            resultado = TEstadoServidor::Responde;
        }
        ippDelete(resposta);
    } else if (http != HTTP_STATUS_CONTINUE && http != HTTP_STATUS_ERROR) {
        resultado = TEstadoServidor::Responde; // it answered, with an HTTP error
    }
    httpClose(conexao);
    return resultado;
}

namespace {

// A local socket that cannot exist (a path below a file): connecting to it
// fails at once.
constexpr const char* ServidorInexistente = "/dev/null/quiravel-sem-servidor";

} // namespace

TEstadoServidor SondarServidor(std::chrono::milliseconds limite) {
    const auto inicio = std::chrono::steady_clock::now();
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
    // The bound counts from the call, whatever the thread does.
    QTimer::singleShot(std::max(std::chrono::milliseconds(0),
                                limite - std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now() - inicio)),
                       &laco, &QEventLoop::quit);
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
