/*
 * Runs a private cupsd for the tests: the constructor starts it through the script, points libcups
 * at its socket through CUPS_SERVER and waits for an answer, and the destructor stops it and
 * restores the variable. In between, CUPS command-line tools change the queue, signals end or
 * freeze the daemon, and jobs are read through libcups or straight from the folder. Failures land
 * in erro_ instead of being thrown, so a test looks at Erro() before it relies on the server.
 */
#include "tests/comum/uServidorCupsTeste.h"

#include "printing/uServidorImpressao.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <csignal>

namespace {

// cupsd and its tools live in sbin, which a user's PATH may lack.
QString Programa(const QString& nome) {
    // PATH comes first, then sbin; a tool found in neither gives an empty string, which makes
    // Comando fail.
    QString caminho = QStandardPaths::findExecutable(nome);
    if (caminho.isEmpty()) {
        caminho = QStandardPaths::findExecutable(
            nome, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    }
    return caminho;
}

// The folder under the build tree, unless the socket's path would not fit in
// a socket address (108 bytes): then the system's temporary folder.
QString Modelo() {
    const QString sob = QStringLiteral(QUIRAVEL_PASTA_CUPS "/cups-XXXXXX");
    // Counted in UTF-8 bytes, as the address is. The 16 leaves room for "/cups.sock": a template
    // of 83 bytes, the longest accepted, gives a path of 93.
    return sob.toUtf8().size() + 16 < 100 ? sob : QDir::tempPath() + u"/quiravel-cups-XXXXXX";
}

} // namespace

TServidorCups::TServidorCups() : pasta_(Modelo()) {
    // qgetenv answers an empty array for an unset variable and for an empty one alike, so this
    // flag decides between restoring and unsetting.
    tinhaServidor_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    servidorAnterior_ = qgetenv("CUPS_SERVER");
    if (!Iniciar() && erro_.empty()) {
        erro_ = "o servidor de impressão de teste não começou";
    }
}

TServidorCups::~TServidorCups() {
    if (cupsd_.state() != QProcess::NotRunning) {
        // A stopped process does not act on SIGTERM until it is continued.
        Descongelar();
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    if (tinhaServidor_) {
        qputenv("CUPS_SERVER", servidorAnterior_);
    } else {
        qunsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr); // this thread reads the environment again
}

bool TServidorCups::Iniciar() {
    if (!pasta_.isValid()) {
        erro_ = "não foi possível criar a pasta do servidor de teste";
        return false;
    }
    // The script writes the configuration and becomes the daemon.
    socket_ = QDir(pasta_.path()).filePath(QStringLiteral("cups.sock"));
    cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
    // Since the script becomes the daemon, processId() is cupsd's own and the signals sent later
    // reach it.
    cupsd_.start(QStringLiteral(QUIRAVEL_RAIZ "/scripts/servidor-cups.sh"), {pasta_.path()});
    if (!cupsd_.waitForStarted(10000)) {
        erro_ = "scripts/servidor-cups.sh não começou";
        return false;
    }
    // Set after the start, so the script does not inherit it; the tools Comando runs later do.
    qputenv("CUPS_SERVER", QFile::encodeName(socket_));
    cupsSetServer(nullptr);

    // Ready once it answers the print command's own question.
    const QDeadlineTimer prazo(30000);
    bool pronto = false;
    while (!pronto && !prazo.hasExpired() && cupsd_.state() == QProcess::Running) {
        pronto = PerguntarAoServidor(std::chrono::seconds(1)).Estado == TEstadoServidor::Responde;
        if (!pronto) {
            QThread::msleep(50);
        }
    }
    if (!pronto) {
        erro_ = "cupsd não respondeu no seu socket";
    }
    return pronto;
}

bool TServidorCups::Comando(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programa, argumentos);
    // A tool that Programa did not find ends here too: nothing starts, so the wait fails.
    if (!processo.waitForFinished(30000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        erro_ = QFileInfo(programa).fileName().toStdString() +
                " falhou: " + processo.readAll().toStdString();
        return false;
    }
    return true;
}

void TServidorCups::Parar() {
    Descongelar();
    cupsd_.terminate();
    cupsd_.waitForFinished(10000);
}

// The kernel still queues connections on the listening socket, so a client waits instead of being
// refused.
void TServidorCups::Congelar() {
    ::kill(static_cast<pid_t>(cupsd_.processId()), SIGSTOP);
}

void TServidorCups::Descongelar() {
    // With no process processId() is 0, and kill(0, ...) would signal the test's own process
    // group.
    if (cupsd_.state() == QProcess::Running) {
        ::kill(static_cast<pid_t>(cupsd_.processId()), SIGCONT);
    }
}

void TServidorCups::RecusarTrabalhos() {
    Comando(Programa(QStringLiteral("cupsreject")), {QString::fromLatin1(Fila)});
}

void TServidorCups::AceitarTrabalhos() {
    Comando(Programa(QStringLiteral("cupsaccept")), {QString::fromLatin1(Fila)});
}

void TServidorCups::RemoverFila() {
    Comando(Programa(QStringLiteral("lpadmin")), {QStringLiteral("-x"), QString::fromLatin1(Fila)});
}

std::vector<TTrabalhoCups> TServidorCups::Trabalhos(int quais) {
    std::vector<TTrabalhoCups> r;
    cups_job_t* trabalhos = nullptr;
    // Asks for the jobs of all users on all queues. On failure n is -1, so the loop is skipped and
    // the list stays empty.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabalhos, nullptr, 0, quais);
    for (int i = 0; i < n; ++i) {
        // A std::string cannot be built from a null pointer, hence the empty text.
        r.push_back({trabalhos[i].id, trabalhos[i].title ? trabalhos[i].title : "",
                     trabalhos[i].dest ? trabalhos[i].dest : ""});
    }
    cupsFreeJobs(n, trabalhos);
    return r;
}

std::vector<TTrabalhoCups> TServidorCups::EsperarConcluidos(size_t quantos) {
    const QDeadlineTimer prazo(60000);
    std::vector<TTrabalhoCups> concluidos = Trabalhos(CUPS_WHICHJOBS_COMPLETED);
    // At the deadline the list may be shorter than asked, so the caller checks its size.
    while (concluidos.size() < quantos && !prazo.hasExpired()) {
        QThread::msleep(50);
        concluidos = Trabalhos(CUPS_WHICHJOBS_COMPLETED);
    }
    return concluidos;
}

std::vector<TTrabalhoCups> TServidorCups::Todos() {
    return Trabalhos(CUPS_WHICHJOBS_ALL);
}

// Job 7 gives spool/d00007-001, the name cupsd uses for a job's first document. Whether the file
// exists is not checked.
QString TServidorCups::Documento(int id) const {
    return QDir(pasta_.path())
        .filePath(QStringLiteral("spool/d%1-001").arg(id, 5, 10, QLatin1Char('0')));
}

std::string TServidorCups::Registro() const {
    QFile registro(QDir(pasta_.path()).filePath(QStringLiteral("log/error_log")));
    return registro.open(QIODevice::ReadOnly) ? registro.readAll().toStdString() : std::string();
}
