// The print server on Linux: CUPS, asked with a bound and reached through the
// program's own relay (printing/cups/uRetransmissor).
#include "printing/uServidorImpressao.h"

#include "platform/core/uErros.h"
#include "printing/cups/uBibliotecaCups.h"
#include "printing/cups/uRetransmissor.h"

#include <QEventLoop>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

bool TrabalhoVaiAoServidor(const QPrinter& impressora) {
    return impressora.outputFormat() == QPrinter::NativeFormat &&
           impressora.outputFileName().isEmpty();
}

namespace {

// What the asking thread leaves for the window; shared, so that a thread the
// library keeps longer than its bound can still finish on its own. While the
// window waits, laco is its event loop, which the answer ends at once.
struct TPergunta {
    std::mutex trava;
    QEventLoop* laco = nullptr;
    bool pronta = false;
    TSondagem sondagem;
};

// A local socket that cannot exist (a path below a file): connecting to it
// fails at once.
constexpr const char* ServidorInexistente = "/dev/null/quiravel-sem-servidor";

// Whatever the library waits for, it gives up on the first wait that passes
// the connection's timeout instead of waiting again.
int Desistir(http_t*, void*) {
    return 0;
}

// The server's printers from its answer to CUPS-Get-Printers.
QStringList NomesDasImpressoras(const TBibliotecaCups* cups, ipp_t* resposta) {
    QStringList nomes;
    for (ipp_attribute_t* a = cups->ippFirstAttribute(resposta); a != nullptr;
         a = cups->ippNextAttribute(resposta)) {
        const char* nome = cups->ippGetName(a);
        if (nome != nullptr && std::string_view(nome) == "printer-name") {
            nomes.append(QString::fromUtf8(cups->ippGetString(a, 0, nullptr)));
        }
    }
    return nomes;
}

} // namespace

TSondagem PerguntarAoServidor(std::chrono::milliseconds limite) {
    const TBibliotecaCups* cups = BibliotecaCups();
    if (cups == nullptr) {
        return {TEstadoServidor::Ausente, std::nullopt}; // no client, no server to reach
    }
    using TRelogio = std::chrono::steady_clock;
    const auto prazo = TRelogio::now() + limite;
    const auto resta = [&prazo] {
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(prazo - TRelogio::now())
                   .count()));
    };
    int cancelar = 0;
    http_t* conexao =
        cups->httpConnect2(cups->cupsServer(), cups->ippPort(), nullptr, AF_UNSPEC,
                           cups->cupsEncryption(), 1, static_cast<int>(limite.count()), &cancelar);
    if (conexao == nullptr) {
        // A refused connection or a missing socket fails at once; only a
        // connection that hangs takes the whole bound.
        return {resta() * 2 <= limite.count() ? TEstadoServidor::NaoResponde
                                              : TEstadoServidor::Ausente,
                std::nullopt};
    }

    // The request by hand rather than through cupsDoRequest, whose own waits
    // (a second for an interim answer, then the timeout again) would add up
    // past the bound. Every wait below gives up when the bound is reached.
    ipp_t* pedido = cups->ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups->ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                       "printer-name");
    cups->httpSetTimeout(conexao, std::max(resta(), 1) / 1000.0, Desistir, nullptr);
    cups->httpClearFields(conexao);
    cups->httpSetField(conexao, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    cups->httpSetLength(conexao, cups->ippLength(pedido));
    bool enviado = cups->httpPost(conexao, "/") == 0;
    while (enviado) {
        const ipp_state_t estado = cups->ippWrite(conexao, pedido);
        if (estado == IPP_STATE_DATA) {
            break;
        }
        enviado = estado != IPP_STATE_ERROR;
    }
    cups->ippDelete(pedido);

    TSondagem sondagem;
    http_status_t http = HTTP_STATUS_ERROR;
    if (enviado) {
        http = HTTP_STATUS_CONTINUE;
        while (http == HTTP_STATUS_CONTINUE && resta() > 0 && cups->httpWait(conexao, resta())) {
            http = cups->httpUpdate(conexao);
        }
    }
    if (http == HTTP_STATUS_OK) {
        ipp_t* resposta = cups->ippNew();
        ipp_state_t estado = IPP_STATE_IDLE;
        while (estado != IPP_STATE_DATA && estado != IPP_STATE_ERROR) {
            estado = cups->ippRead(conexao, resposta);
        }
        if (estado == IPP_STATE_DATA) {
            sondagem.Estado = TEstadoServidor::Responde;
            // A server without printers says it has found none.
            const int status = cups->ippGetStatusCode(resposta);
            if (status < Ipp::PrimeiroErro || status == Ipp::NaoEncontrado) {
                sondagem.Impressoras = NomesDasImpressoras(cups, resposta);
            }
        }
        cups->ippDelete(resposta);
    } else if (http != HTTP_STATUS_CONTINUE && http != HTTP_STATUS_ERROR) {
        sondagem.Estado = TEstadoServidor::Responde; // it answered, with an HTTP error
    }
    cups->httpClose(conexao);
    return sondagem;
}

TSondagem SondarServidor(std::chrono::milliseconds limite, const TRelatoImpressao& relato) {
    const auto inicio = std::chrono::steady_clock::now();
    auto pergunta = std::make_shared<TPergunta>();
    std::thread([pergunta, limite] {
        TSondagem sondagem = PerguntarAoServidor(limite);
        const std::lock_guard<std::mutex> guarda(pergunta->trava);
        pergunta->sondagem = std::move(sondagem);
        pergunta->pronta = true;
        if (pergunta->laco != nullptr) {
            QMetaObject::invokeMethod(pergunta->laco, &QEventLoop::quit, Qt::QueuedConnection);
        }
    }).detach();

    const TEsperaRelatada espera(relato);
    QEventLoop laco;
    // The bound counts from the call, whatever the thread does.
    QTimer::singleShot(std::max(std::chrono::milliseconds(0),
                                limite - std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now() - inicio)),
                       &laco, &QEventLoop::quit);
    bool esperar = false;
    {
        const std::lock_guard<std::mutex> guarda(pergunta->trava);
        esperar = !pergunta->pronta;
        pergunta->laco = esperar ? &laco : nullptr;
    }
    if (esperar) {
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The loop goes out of scope: the thread must not reach it any more.
    const std::lock_guard<std::mutex> guarda(pergunta->trava);
    pergunta->laco = nullptr;
    return pergunta->pronta ? pergunta->sondagem : TSondagem{};
}

TEnvio RespostaDoEnvio() {
    // The library keeps, per thread, the status of the last request: the job's
    // submission is the last one the print engine made when the job ended.
    // Without the library no job reached a server.
    const TBibliotecaCups* cups = BibliotecaCups();
    if (cups == nullptr) {
        return {};
    }
    return {cups->cupsLastError(), QString::fromUtf8(cups->cupsLastErrorString())};
}

namespace {

const char* SemSenha(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

TComandoServidor* comandoAtual = nullptr;

} // namespace

struct TComandoServidor::TDados {
    std::size_t Notas = 1;
    TDocumentoImpresso Documento = TDocumentoImpresso::Nota;
    std::chrono::milliseconds Limite{};
    TRelatoImpressao Relato;
    TSondagem Inicio;
    // Where this command's threads reach the server; empty: where the
    // environment says.
    std::string Servidor;
    bool Avisado = false;
    bool AvisosImediatos = false;
    TComandoServidor* Anterior = nullptr;
    // Lives in the window's thread: the relay's news reaches it there.
    QObject Receptor;
    // Declared last, ended first: its thread must not reach the rest.
    std::unique_ptr<TRetransmissor> Retransmissor;

    QString TextoQt(const TMensagemDocumento& mensagem) const {
        return mensagem.Para(Documento, Notas).TextoQt();
    }
    void Avisar(const TMensagemDocumento& mensagem) const {
        if (Relato.Avisar) {
            Relato.Avisar(TextoQt(mensagem));
        }
    }
};

TComandoServidor::TComandoServidor(std::size_t notas, std::chrono::milliseconds limite,
                                   TRelatoImpressao relato, TDocumentoImpresso documento)
    : d_(std::make_unique<TDados>()) {
    d_->Notas = notas;
    d_->Documento = documento;
    d_->Limite = limite;
    d_->Relato = std::move(relato);
    d_->Inicio = SondarServidor(limite, d_->Relato);
    switch (d_->Inicio.Estado) {
    case TEstadoServidor::NaoResponde:
        // Every printer call would freeze the window, the printer's creation
        // included: say so, and let what still works, printing to a file, go on.
        d_->Avisado = true;
        d_->Avisar(mServidorNaoResponde);
        d_->Servidor = ServidorInexistente;
        break;
    case TEstadoServidor::Ausente:
        // The dialog says it, when it finds no printer (AvisarSemImpressoras).
        d_->Servidor = ServidorInexistente;
        break;
    case TEstadoServidor::Responde: {
        // Only a server reached through the library answers.
        const TBibliotecaCups* cups = BibliotecaCups();
        TDados* dados = d_.get();
        d_->Retransmissor =
            std::make_unique<TRetransmissor>(cups->cupsServer(), cups->ippPort(), limite, [dados] {
                QMetaObject::invokeMethod(
                    &dados->Receptor,
                    [dados] {
                        if (dados->AvisosImediatos && !dados->Avisado) {
                            dados->Avisado = true;
                            dados->Avisar(mServidorParou);
                        }
                    },
                    Qt::QueuedConnection);
            });
        d_->Servidor = d_->Retransmissor->Endereco();
        break;
    }
    }
    if (const TBibliotecaCups* cups = BibliotecaCups(); cups != nullptr && !d_->Servidor.empty()) {
        cups->cupsSetServer(d_->Servidor.c_str());
    }
    d_->Anterior = std::exchange(comandoAtual, this);
}

TComandoServidor::~TComandoServidor() {
    comandoAtual = d_->Anterior;
    if (const TBibliotecaCups* cups = BibliotecaCups(); cups != nullptr && !d_->Servidor.empty()) {
        cups->cupsSetServer(nullptr); // back to the one the environment names
    }
}

bool TComandoServidor::Parou() const {
    return d_->Retransmissor && d_->Retransmissor->Cortou();
}

void TComandoServidor::AvisarSeParou() {
    if (Parou() && !d_->Avisado) {
        d_->Avisado = true;
        d_->Avisar(mServidorParou);
    }
}

bool TComandoServidor::AvisarSemImpressoras() {
    TComandoServidor* comando = comandoAtual;
    if (comando == nullptr) {
        return true;
    }
    TDados& d = *comando->d_;
    comando->AvisarSeParou();
    if (d.Avisado) {
        return true; // the server does not answer, and the user knows
    }
    d.Avisado = true;
    if (d.Inicio.Estado == TEstadoServidor::Ausente) {
        d.Avisar(mServidorAusente);
    } else {
        d.Avisar(mSemImpressoras);
    }
    return true;
}

void TComandoServidor::ConferirAntesDoEnvio() {
    if (Parou() ||
        (d_->Inicio.Estado == TEstadoServidor::Responde &&
         SondarServidor(d_->Limite, d_->Relato).Estado == TEstadoServidor::NaoResponde)) {
        d_->Avisado = true;
        throw EErro(d_->TextoQt(mServidorParouAoImprimir).toStdString());
    }
}

void TComandoServidor::ConferirEnvio(const TEnvio& envio, const QString& impressora) {
    if (envio.Status < Ipp::PrimeiroErro) {
        return;
    }
    if (Parou()) {
        d_->Avisado = true;
        throw EErro(d_->TextoQt(mServidorParouAoImprimir).toStdString());
    }
    QString motivo = MotivoDaRecusa(envio.Status, envio.Texto);
    // A connection that failed, or a printer that went away, reads as an
    // internal error with the system's words ("No such file or directory"):
    // the server's state says more.
    if (envio.Status == Ipp::ErroInterno) {
        const TSondagem agora = SondarServidor(d_->Limite, d_->Relato);
        if (agora.Estado == TEstadoServidor::NaoResponde) {
            d_->Avisado = true;
            throw EErro(d_->TextoQt(mServidorParouAoImprimir).toStdString());
        }
        if (agora.Estado == TEstadoServidor::Ausente) {
            motivo = MotivoDaRecusa(Ipp::ServicoIndisponivel, envio.Texto);
        } else if (agora.Impressoras && !agora.Impressoras->contains(impressora)) {
            motivo = MotivoDaRecusa(Ipp::NaoEncontrado, envio.Texto);
        }
    }
    throw EErro(d_->TextoQt(mTrabalhoRecusado).arg(impressora, motivo).toStdString());
}

TComandoServidor::TAvisosImediatos::TAvisosImediatos(TComandoServidor& comando)
    : comando_(comando), antes_(std::exchange(comando.d_->AvisosImediatos, true)) {
    comando_.AvisarSeParou();
}

TComandoServidor::TAvisosImediatos::~TAvisosImediatos() {
    comando_.d_->AvisosImediatos = antes_;
}

TComandoServidor::TNaThread::TNaThread(const TComandoServidor& comando) {
    const TBibliotecaCups* cups = BibliotecaCups();
    if (cups == nullptr) {
        return;
    }
    // Qt asks for passwords with a dialog, which only the window's thread may show.
    cups->cupsSetPasswordCB2(SemSenha, nullptr);
    if (!comando.d_->Servidor.empty()) {
        cups->cupsSetServer(comando.d_->Servidor.c_str());
        apontada_ = true;
    }
}

TComandoServidor::TNaThread::~TNaThread() {
    if (apontada_) {
        BibliotecaCups()->cupsSetServer(nullptr);
    }
}
