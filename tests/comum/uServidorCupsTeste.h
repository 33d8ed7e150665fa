#pragma once
// A print server of the test's own, as scripts/servidor-cups.sh sets it up in
// a folder under the build tree: the system's cupsd with its own local socket,
// spool and logs, and one queue with the cups-pdf driver whose output goes
// nowhere. The document as the program handed it over is kept in the spool,
// and that is what the tests read. While the object lives, this process's
// print calls go to it (CUPS_SERVER); the destructor stops the daemon, removes
// the folder and puts the previous server back.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

struct TTrabalhoCups {
    int Id = 0;
    std::string Titulo;
    std::string Fila;
};

class TServidorCups {
public:
    static constexpr const char* Fila = "Quiravel-PDF"; // the script's queue

    TServidorCups();
    ~TServidorCups();
    TServidorCups(const TServidorCups&) = delete;
    TServidorCups& operator=(const TServidorCups&) = delete;

    // Empty when the server runs with its queue; otherwise what went wrong.
    const std::string& Erro() const { return erro_; }

    void Parar();            // the daemon ends (SIGTERM), as when the service stops
    void Congelar();         // SIGSTOP: it keeps its socket but answers nothing
    void Descongelar();      // SIGCONT
    void RecusarTrabalhos(); // the queue rejects new jobs (cupsreject)
    void AceitarTrabalhos(); // and takes them again (cupsaccept)
    void RemoverFila();      // the queue is deleted (lpadmin -x): the server has none

    // The completed jobs, once there are at least quantos of them (or what
    // there is after 60 s).
    std::vector<TTrabalhoCups> EsperarConcluidos(size_t quantos);
    // Every job the server knows, whatever its state.
    std::vector<TTrabalhoCups> Todos();
    // The spooled document of a job, as handed over.
    QString Documento(int id) const;
    // The daemon's error log, to explain a failure.
    std::string Registro() const;

private:
    bool Iniciar();
    bool Comando(const QString& programa, const QStringList& argumentos);
    std::vector<TTrabalhoCups> Trabalhos(int quais);

    QTemporaryDir pasta_;
    QString socket_;
    QProcess cupsd_;
    QByteArray servidorAnterior_;
    bool tinhaServidor_ = false;
    std::string erro_;
};
