#pragma once
// The print server as the print command sees it.
//
// On Linux every printer is reached through the CUPS server. Its client library
// waits a minute and more, over and over, on a server that takes connections
// but never answers (a daemon stopped or stuck), and a job the server refuses
// is only known to whoever asks right after handing it over. So the print
// command asks here, with a bound, before it touches a printer, and asks after
// each job whether the server took it. On Windows the spooler is the system's
// own: the server always answers and the jobs are not checked here.

#include <QString>

#include <chrono>
#include <optional>

class QPrinter;

enum class TEstadoServidor {
    Responde,   // answered a question
    Ausente,    // nobody listens: the library fails at once, which is harmless
    NaoResponde // listens but does not answer within the bound
};

// How long the print command waits for the server before giving up.
inline constexpr std::chrono::milliseconds LimiteServidor{4000};

// Asks the server a cheap question (its default printer) from another thread,
// giving up limite after the call. Meanwhile the window keeps painting, with
// the busy cursor, and user input waits.
TEstadoServidor SondarServidor(std::chrono::milliseconds limite = LimiteServidor);

// The same question asked in this thread, which waits for the answer:
// connecting and being answered take limite together at the most.
TEstadoServidor PerguntarAoServidor(std::chrono::milliseconds limite);

// While it lives, every call of this thread into the print server fails at
// once, as with no server running: the printer list is empty and the print
// dialog still offers printing to a PDF file. For a server that does not answer.
class TServidorDesligado {
public:
    TServidorDesligado();
    ~TServidorDesligado();
    TServidorDesligado(const TServidorDesligado&) = delete;
    TServidorDesligado& operator=(const TServidorDesligado&) = delete;
};

// True when the job goes to the print server (not to a file): the jobs that
// RecusaDoTrabalho can judge.
bool TrabalhoVaiAoServidor(const QPrinter& impressora);

// Right after a job handed to the server has ended, in the thread that printed:
// why the server did not take it (a sentence part in the user's language, as
// MotivoDaRecusa words it), or nothing when it took the job.
std::optional<QString> RecusaDoTrabalho();

// The reason for a refused job from the server's status code (an IPP status)
// and its own text.
QString MotivoDaRecusa(int status, const QString& textoDoServidor);
