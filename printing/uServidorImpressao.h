#pragma once
// The print server as the print command sees it.
//
// On Linux every printer is reached through the CUPS server. Its client library
// waits a minute and more, over and over, on a server that takes connections
// but never answers (a daemon stopped or stuck), Qt calls it on the window's
// thread, and a job the server refuses is only known to whoever asks right
// after handing it over. So each print command first asks the server, with a
// bound, before it touches a printer; then every call it makes to the server,
// Qt's included, goes through a relay of the program's own that gives up on a
// silent server (TComandoServidor); and it asks after each job whether the
// server took it. On Windows the spooler is the system's own and always
// answers; a job it could not take shows as a print device that failed to
// begin or end the document, which the job's thread watches for (TNaThread).

#include "platform/core/uRecursos.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

// The print command's messages about the server (module "uservidorimpressao").
TTabelaRecursos& RecursosServidorImpressao();
// Each in the words for one note and
// for several ("...notas"). It does not answer before the printer is chosen,
// is not running, has no printer, or stopped answering: then for now only a
// PDF file can be written.
inline constexpr TRecursoTexto sServidorNaoResponde{RecursosServidorImpressao,
                                                    "sservidornaoresponde"};
inline constexpr TRecursoTexto sServidorNaoRespondeNotas{RecursosServidorImpressao,
                                                         "sservidornaorespondenotas"};
inline constexpr TRecursoTexto sServidorAusente{RecursosServidorImpressao, "sservidorausente"};
inline constexpr TRecursoTexto sServidorAusenteNotas{RecursosServidorImpressao,
                                                     "sservidorausentenotas"};
inline constexpr TRecursoTexto sSemImpressoras{RecursosServidorImpressao, "ssemimpressoras"};
inline constexpr TRecursoTexto sSemImpressorasNotas{RecursosServidorImpressao,
                                                    "ssemimpressorasnotas"};
inline constexpr TRecursoTexto sServidorParou{RecursosServidorImpressao, "sservidorparou"};
inline constexpr TRecursoTexto sServidorParouNotas{RecursosServidorImpressao,
                                                   "sservidorparounotas"};
// The job did not reach paper: the server stopped answering, or did not take
// it ("%1" the printer, "%2" the reason, one of those below).
inline constexpr TRecursoTexto sServidorParouAoImprimir{RecursosServidorImpressao,
                                                        "sservidorparouaoimprimir"};
inline constexpr TRecursoTexto sServidorParouAoImprimirNotas{RecursosServidorImpressao,
                                                             "sservidorparouaoimprimirnotas"};
inline constexpr TRecursoTexto sTrabalhoRecusado{RecursosServidorImpressao, "strabalhorecusado"};
inline constexpr TRecursoTexto sTrabalhoRecusadoNotas{RecursosServidorImpressao,
                                                      "strabalhorecusadonotas"};

// The same messages for one receipt and for several: a receipt that did not
// print leaves its payment recorded, to be printed again from the history.
inline constexpr TRecursoTexto sServidorNaoRespondeRecibo{RecursosServidorImpressao,
                                                          "sservidornaoresponderecibo"};
inline constexpr TRecursoTexto sServidorNaoRespondeRecibos{RecursosServidorImpressao,
                                                           "sservidornaoresponderecibos"};
inline constexpr TRecursoTexto sServidorAusenteRecibo{RecursosServidorImpressao,
                                                      "sservidorausenterecibo"};
inline constexpr TRecursoTexto sServidorAusenteRecibos{RecursosServidorImpressao,
                                                       "sservidorausenterecibos"};
inline constexpr TRecursoTexto sSemImpressorasRecibo{RecursosServidorImpressao,
                                                     "ssemimpressorasrecibo"};
inline constexpr TRecursoTexto sSemImpressorasRecibos{RecursosServidorImpressao,
                                                      "ssemimpressorasrecibos"};
inline constexpr TRecursoTexto sServidorParouRecibo{RecursosServidorImpressao,
                                                    "sservidorparourecibo"};
inline constexpr TRecursoTexto sServidorParouRecibos{RecursosServidorImpressao,
                                                     "sservidorparourecibos"};
inline constexpr TRecursoTexto sServidorParouAoImprimirRecibo{RecursosServidorImpressao,
                                                              "sservidorparouaoimprimirrecibo"};
inline constexpr TRecursoTexto sServidorParouAoImprimirRecibos{RecursosServidorImpressao,
                                                               "sservidorparouaoimprimirrecibos"};
inline constexpr TRecursoTexto sTrabalhoRecusadoRecibo{RecursosServidorImpressao,
                                                       "strabalhorecusadorecibo"};
inline constexpr TRecursoTexto sTrabalhoRecusadoRecibos{RecursosServidorImpressao,
                                                        "strabalhorecusadorecibos"};
inline constexpr TRecursoTexto sFilaNaoAceita{RecursosServidorImpressao, "sfilanaoaceita"};
inline constexpr TRecursoTexto sServidorParado{RecursosServidorImpressao, "sservidorparado"};
inline constexpr TRecursoTexto sImpressoraInexistente{RecursosServidorImpressao,
                                                      "simpressorainexistente"};
inline constexpr TRecursoTexto sSemPermissao{RecursosServidorImpressao, "ssempermissao"};
inline constexpr TRecursoTexto sOutroMotivo{RecursosServidorImpressao, "soutromotivo"};
// Windows' print device could not begin or end the document or a page.
inline constexpr TRecursoTexto sSpoolerRecusou{RecursosServidorImpressao, "sspoolerrecusou"};

// What a print command prints, as its messages name it.
enum class TDocumentoImpresso : uint8_t {
    Nota,
    Recibo,
};

// One message in the words for one note, several notes, one receipt and
// several receipts.
struct TMensagemDocumento {
    TRecursoTexto Nota;
    TRecursoTexto Notas;
    TRecursoTexto Recibo;
    TRecursoTexto Recibos;

    const TRecursoTexto& Para(TDocumentoImpresso documento, std::size_t quantos) const {
        if (documento == TDocumentoImpresso::Recibo) {
            return quantos > 1 ? Recibos : Recibo;
        }
        return quantos > 1 ? Notas : Nota;
    }
};
inline constexpr TMensagemDocumento mServidorNaoResponde{
    sServidorNaoResponde, sServidorNaoRespondeNotas, sServidorNaoRespondeRecibo,
    sServidorNaoRespondeRecibos};
inline constexpr TMensagemDocumento mServidorAusente{
    sServidorAusente, sServidorAusenteNotas, sServidorAusenteRecibo, sServidorAusenteRecibos};
inline constexpr TMensagemDocumento mSemImpressoras{sSemImpressoras, sSemImpressorasNotas,
                                                    sSemImpressorasRecibo, sSemImpressorasRecibos};
inline constexpr TMensagemDocumento mServidorParou{sServidorParou, sServidorParouNotas,
                                                   sServidorParouRecibo, sServidorParouRecibos};
inline constexpr TMensagemDocumento mServidorParouAoImprimir{
    sServidorParouAoImprimir, sServidorParouAoImprimirNotas, sServidorParouAoImprimirRecibo,
    sServidorParouAoImprimirRecibos};
inline constexpr TMensagemDocumento mTrabalhoRecusado{
    sTrabalhoRecusado, sTrabalhoRecusadoNotas, sTrabalhoRecusadoRecibo, sTrabalhoRecusadoRecibos};

// IPP status codes (RFC 8011 and CUPS' own) that the user can act upon.
namespace Ipp {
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
} // namespace Ipp

// How a print command reports to the window that gave it: the command shows
// no message box and sets no cursor itself.
struct TRelatoImpressao {
    // A message for the user that does not end the command (the server does
    // not answer, has no printer, stopped answering); the command goes on
    // once it returns. Empty: nobody is told.
    std::function<void(const QString& texto)> Avisar;
    // A wait on the print server or on the job's thread begins (true) or ends
    // (false). Meanwhile the command keeps the window painting in an event
    // loop that holds user input back; the window shows itself busy.
    std::function<void(bool esperando)> Ocupado;
};

// Calls relato.Ocupado(true) when made and Ocupado(false) when it goes.
class TEsperaRelatada {
public:
    explicit TEsperaRelatada(const TRelatoImpressao& relato);
    ~TEsperaRelatada();
    TEsperaRelatada(const TEsperaRelatada&) = delete;
    TEsperaRelatada& operator=(const TEsperaRelatada&) = delete;

private:
    const TRelatoImpressao& relato_;
};

enum class TEstadoServidor {
    Responde,   // answered a question
    Ausente,    // nobody listens: the library fails at once, which is harmless
    NaoResponde // listens but does not answer within the bound
};

// How long the print command lets the server keep it waiting.
inline constexpr std::chrono::milliseconds LimitePadraoServidor{4000};

// The bound the print commands use: LimitePadraoServidor unless a test chose a
// shorter one. DefinirLimiteServidor answers the one it replaces.
std::chrono::milliseconds LimiteServidor();
std::chrono::milliseconds DefinirLimiteServidor(std::chrono::milliseconds limite);

// What a question to the server found.
struct TSondagem {
    TEstadoServidor Estado = TEstadoServidor::NaoResponde;
    // The server's printers, when it listed them.
    std::optional<QStringList> Impressoras;
};

// Asks the server which printers it has, from another thread, and gives up
// limite after the call. Meanwhile the window keeps painting, reported busy
// (relato.Ocupado), and user input waits.
TSondagem SondarServidor(std::chrono::milliseconds limite, const TRelatoImpressao& relato = {});

// The same question asked in this thread, which waits for the answer:
// connecting and being answered take limite together at the most.
TSondagem PerguntarAoServidor(std::chrono::milliseconds limite);

// The server's answer to a job's submission: an IPP status and its text.
struct TEnvio {
    int Status = 0;
    QString Texto;
};

// One print command's dealings with the server, on the window's thread, from
// the click to its end; the messages speak of one note or of several, or of
// one receipt or several.
//
// It first asks the server (SondarServidor, bounded from the start). A server
// that does not answer is said at once. Then, for it as for a server that is
// not running, every call of this thread into the server fails at once, and
// the print dialog still offers printing to a PDF file. Otherwise, while the
// command lives, every call of this thread into the server goes through a
// relay (printing/cups/uRetransmissor) that gives up on a server silent for
// longer than the bound. The first time it does, the user is told once that
// the server stopped answering: at once while a dialog of Qt's waits for the
// user (TAvisosImediatos), or where the command asks (AvisarSeParou). What it
// has to say, and its waits, go to the relato.
class TComandoServidor {
public:
    TComandoServidor(std::size_t notas, std::chrono::milliseconds limite, TRelatoImpressao relato,
                     TDocumentoImpresso documento = TDocumentoImpresso::Nota);
    ~TComandoServidor();
    TComandoServidor(const TComandoServidor&) = delete;
    TComandoServidor& operator=(const TComandoServidor&) = delete;

    // The server stopped answering during the command.
    bool Parou() const;
    // Tells the user so, unless they were already told.
    void AvisarSeParou();

    // Where the print dialog has no printer to offer. With CUPS, Qt's dialog
    // still offers a PDF file: tells the user why there is nothing else (the
    // server not running, not answering, or without printers), for the
    // command running on this thread, and answers true. Windows' own dialog
    // offers nothing and closes at once as if cancelled: false, and the
    // caller says that no printer is installed.
    static bool AvisarSemImpressoras();

    // Right before a job goes to the server: an EErro if the server stopped
    // answering (asked again, bounded: the dialog may have stayed open long).
    void ConferirAntesDoEnvio();
    // Right after: an EErro naming the printer and the reason when the server
    // did not take the job.
    void ConferirEnvio(const TEnvio& envio, const QString& impressora);

    // While it lives, "stopped answering" is said as soon as the server stops.
    class TAvisosImediatos {
    public:
        explicit TAvisosImediatos(TComandoServidor& comando);
        ~TAvisosImediatos();
        TAvisosImediatos(const TAvisosImediatos&) = delete;
        TAvisosImediatos& operator=(const TAvisosImediatos&) = delete;

    private:
        TComandoServidor& comando_;
        bool antes_;
    };

    // While it lives, the calling thread (a worker of the command) reaches the
    // server as the command's own thread does, and is never asked for a
    // password. TEnvio of the job it printed: RespostaDoEnvio.
    class TNaThread {
    public:
        explicit TNaThread(const TComandoServidor& comando);
        ~TNaThread();
        TNaThread(const TNaThread&) = delete;
        TNaThread& operator=(const TNaThread&) = delete;

    private:
        bool apontada_ = false;
    };

private:
    struct TDados;
    std::unique_ptr<TDados> d_;
};

// True when the job goes to the print server (not to a file): the jobs that
// TComandoServidor::ConferirEnvio judges.
bool TrabalhoVaiAoServidor(const QPrinter& impressora);

// Right after a job handed to the server has ended, in the thread that printed
// it: the server's answer to the submission.
TEnvio RespostaDoEnvio();

// The reason for a refused job from the server's status code (an IPP status)
// and its own text.
QString MotivoDaRecusa(int status, const QString& textoDoServidor);
