// The print server's client library is loaded by the first print command, not
// with the program: this test program does not link it, so the library is
// mapped in the process only once printing loads it. A note printed then
// reaches the queue of a real print server (scripts/servidor-cups.sh), through
// the library so loaded, which Qt's own print support shares.
#include "printing/cups/uBibliotecaCups.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "printing/uServidorImpressao.h"
#include "tests/comum/uTroca.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <string>

namespace {

// Whether a library whose file name starts with nome is mapped in this process.
bool Mapeada(const QString& nome) {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    if (!mapas.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "sem /proc/self/maps";
        return false;
    }
    const QByteArray procurado = QString(u'/' + nome).toUtf8();
    for (const QByteArray& linha : mapas.readAll().split('\n')) {
        if (linha.contains(procurado)) {
            return true;
        }
    }
    return false;
}

// The print server of scripts/servidor-cups.sh in a folder of its own, which
// this process reaches by CUPS_SERVER.
class CupsTardioTeste : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // A socket's path fits in 108 bytes: the system's temporary folder.
        socket = QDir(pasta.path()).filePath(QStringLiteral("cups.sock"));
        cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
        cupsd.start(QStringLiteral(QUIRAVEL_RAIZ "/scripts/servidor-cups.sh"), {pasta.path()});
        ASSERT_TRUE(cupsd.waitForStarted(10000));
        qputenv("CUPS_SERVER", QFile::encodeName(socket));
        // Ready once it answers lpstat about its queue.
        const QDeadlineTimer prazo(30000);
        while (!Lpstat({QStringLiteral("-p"), QString::fromLatin1(Fila)}).ok &&
               !prazo.hasExpired()) {
            ASSERT_EQ(cupsd.state(), QProcess::Running);
            QThread::msleep(50);
        }
        ASSERT_FALSE(prazo.hasExpired()) << "cupsd não respondeu";
    }

    void TearDown() override {
        cupsd.terminate();
        if (!cupsd.waitForFinished(10000)) {
            cupsd.kill();
            cupsd.waitForFinished(5000);
        }
        qunsetenv("CUPS_SERVER");
    }

    struct TSaida {
        bool ok = false;
        QString texto;
    };
    // The system's lpstat (a process of its own) asked of this server.
    TSaida Lpstat(const QStringList& argumentos) const {
        QProcess lpstat;
        lpstat.start(QStandardPaths::findExecutable(QStringLiteral("lpstat")), argumentos);
        const bool fim = lpstat.waitForFinished(30000);
        return {fim && lpstat.exitStatus() == QProcess::NormalExit && lpstat.exitCode() == 0,
                QString::fromUtf8(lpstat.readAllStandardOutput())};
    }

    static constexpr const char* Fila = "Quiravel-PDF"; // the script's queue
    QTemporaryDir pasta{QDir::tempPath() + u"/quiravel-cups-XXXXXX"};
    QString socket;
    QProcess cupsd;
};

// One case: the library, once loaded, stays for the process.
TEST_F(CupsTardioTeste, CarregadaPeloComandoDeImprimirQueChegaAFila) {
    // lpstat is another process: this one has not touched the server yet.
    ASSERT_FALSE(Mapeada(QStringLiteral("libcups.so")));

    // The print command's question to the server loads it, and the server
    // reached through it answers with its queue.
    const TSondagem sondagem = PerguntarAoServidor(std::chrono::seconds(4));
    EXPECT_TRUE(Mapeada(QStringLiteral("libcups.so.2")));
    ASSERT_NE(BibliotecaCups(), nullptr);
    EXPECT_EQ(sondagem.Estado, TEstadoServidor::Responde);
    ASSERT_TRUE(sondagem.Impressoras.has_value());
    EXPECT_TRUE(sondagem.Impressoras->contains(QString::fromLatin1(Fila)));

    // A note printed then reaches the queue: the job the server took,
    // finished.
    const TTroca<TEscolhaImpressora> escolha{DefinirEscolhaImpressora, [](QPrinter& impressora) {
                                                 impressora.setPrinterName(
                                                     QString::fromLatin1(Fila));
                                                 return true;
                                             }};
    const TImpressaoFeita feita = ImprimirNota(NotaExemplo());
    EXPECT_EQ(feita.Destino, QString::fromLatin1(Fila));
    const QDeadlineTimer prazo(60000);
    TSaida concluidos;
    while (!concluidos.texto.contains(QString::fromLatin1(Fila)) && !prazo.hasExpired()) {
        concluidos = Lpstat({QStringLiteral("-W"), QStringLiteral("completed"),
                             QStringLiteral("-o"), QString::fromLatin1(Fila)});
        if (!concluidos.texto.contains(QString::fromLatin1(Fila))) {
            QThread::msleep(50);
        }
    }
    EXPECT_TRUE(concluidos.texto.startsWith(QString::fromLatin1(Fila) + u'-'))
        << concluidos.texto.toStdString();
}

} // namespace
