// The window "Notas emitidas" over a register of 100,000 notes (or the count
// --notas=N asks, bench/comum/uTamanhoRegistro.h) from a customer per 20
// notes: opening it as the first click on Notas… does (the register made and
// opened, the first page read, the totals, the rows painted), and one
// keystroke in its search field (the list read again and painted), and
// Vencidas… over it (some 97,000 notes overdue: the dialog made, shown and
// painted, then with its customers). The resident memory with the window open is the counter
// "memoria_MiB"; run one benchmark alone (--benchmark_filter) to read it.
//
// The register is made once in the temporary folder and kept for the next
// runs; each measure works on a copy of it.
#include "app/notas/uDialogoHistorico.h"
#include "app/notas/uDialogoVencidas.h"
#include "app/notas/uFormNotas.h"
#include "bench/comum/uTamanhoRegistro.h"
#include "platform/core/uRelogio.h"
#include "registro/uRegistroSqlite.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const QDate kHoje(2026, 1, 15);

const char* const kNomes[] = {"JOSÉ",   "MARIA", "ANA",   "JOÃO",  "ANTÔNIO",
                              "CARLOS", "PAULO", "PEDRO", "LUCAS", "FRANCISCA"};
const char* const kSobrenomes[] = {"SILVA",    "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES",
                                   "FERREIRA", "ALVES",  "PEREIRA",  "LIMA",  "GOMES"};

// Five years of notes, recorded a thousand at a time (the register's rows
// are what the window reads; how they were grouped in jobs is not).
void Gerar(const std::string& caminho) {
    QRandomGenerator sorte(7);
    struct TCliente {
        std::string Nome, Cpf;
    };
    std::vector<TCliente> clientes;
    for (int i = 0; i < ClientesDoRegistro(); ++i) {
        clientes.push_back({std::string(kNomes[sorte.bounded(10)]) + " " +
                                kSobrenomes[sorte.bounded(10)] + " " +
                                kSobrenomes[sorte.bounded(10)],
                            std::to_string(10'000'000'000LL + sorte.bounded(1'000'000'000))});
    }
    TRegistroSqlite registro(caminho);
    for (int inicio = 0; inicio < NotasDoRegistro(); inicio += 1000) {
        const QDate dia =
            kHoje.addYears(-5).addDays(static_cast<qint64>(inicio) * 365 * 5 / NotasDoRegistro());
        const TRelogioFixo relogio(QDateTime(dia, QTime(10, 0)));
        TTrabalhoImpresso trabalho{{}, "Impressora da loja"};
        for (int i = inicio; i < inicio + 1000; ++i) {
            const auto& cliente =
                clientes[static_cast<std::size_t>(sorte.bounded(ClientesDoRegistro()))];
            TDadosNota nota;
            nota.Numero = std::to_string(i + 1);
            nota.DataEmissao = dia;
            nota.DataVencimento = dia.addDays(30 + sorte.bounded(300));
            nota.Centavos = 1000 + sorte.bounded(500'000);
            nota.CredorNome = "LOJA";
            nota.EmitenteNome = cliente.Nome;
            nota.EmitenteCpfCnpj = cliente.Cpf;
            nota.EmitenteEndereco = "RUA DAS FLORES, " + std::to_string(i % 900 + 1);
            trabalho.Notas.push_back({nota});
        }
        registro.Registrar(trabalho);
    }
}

// A fresh copy of the generated register, in a folder of its own.
class TCopiaRegistro {
public:
    TCopiaRegistro() {
        static const QString modelo = [] {
            const QString guardado =
                QDir::temp().filePath(QStringLiteral("quiravel-bench-janela-v%1-%2.db")
                                          .arg(VersaoRegistro)
                                          .arg(NotasDoRegistro()));
            if (!QFileInfo::exists(guardado)) {
                const QString parcial = guardado + QStringLiteral(".parcial");
                QFile::remove(parcial);
                Gerar(parcial.toStdString());
                QFile::rename(parcial, guardado);
            }
            return guardado;
        }();
        caminho_ = pasta_.filePath(QStringLiteral("quiravel.db")).toStdString();
        QFile::copy(modelo, QString::fromStdString(caminho_));
    }
    const std::string& Caminho() const { return caminho_; }

private:
    QTemporaryDir pasta_;
    std::string caminho_;
};

double MemoriaMiB() {
    std::ifstream statm("/proc/self/statm");
    long paginas = 0;
    long residentes = 0;
    statm >> paginas >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// The window's rows painted, as the screen would show them.
void Pintar(TformNotas& janela) {
    QApplication::processEvents();
    benchmark::DoNotOptimize(janela.grab());
}

void BM_AbrirAJanelaComAsLinhas(benchmark::State& estado) {
    const TCopiaRegistro copia;
    const TRelogioFixo hoje(kHoje);
    int linhas = 0;
    for (auto _ : estado) {
        TRegistroSqlite registro(copia.Caminho());
        TformNotas janela(registro, {}, nullptr);
        janela.Abrir();
        Pintar(janela);
        linhas = janela.findChild<QTableView*>()->model()->rowCount();
        estado.PauseTiming();
        estado.counters["memoria_MiB"] = MemoriaMiB();
        janela.hide();
        estado.ResumeTiming();
    }
    estado.counters["linhas_lidas"] = linhas;
}
BENCHMARK(BM_AbrirAJanelaComAsLinhas)->Unit(benchmark::kMillisecond);

// Vencidas… from the open window: the dialog made, shown and first
// painted, with the overdue notes listed and their totals by age; then, in
// the second measure, with its customers too, which the dialog reads once
// it has painted.
void BM_AbrirVencidas(benchmark::State& estado, bool comDevedores) {
    const TCopiaRegistro copia;
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(copia.Caminho());
    TformNotas janela(registro, {}, nullptr);
    janela.Abrir();
    Pintar(janela);
    int linhas = 0;
    int devedores = 0;
    for (auto _ : estado) {
        TDialogoVencidas vencidas(registro, nullptr);
        vencidas.show();
        benchmark::DoNotOptimize(vencidas.grab());
        if (comDevedores) {
            while (!vencidas.DevedoresLidos()) {
                QApplication::processEvents();
            }
            benchmark::DoNotOptimize(vencidas.grab());
        }
        linhas =
            vencidas.findChild<QTableView*>(QStringLiteral("tblVencidas"))->model()->rowCount();
        devedores =
            vencidas.findChild<QTableView*>(QStringLiteral("tblDevedores"))->model()->rowCount();
        estado.PauseTiming();
        estado.counters["memoria_MiB"] = MemoriaMiB();
        vencidas.hide();
        estado.ResumeTiming();
    }
    estado.counters["linhas_lidas"] = linhas;
    estado.counters["devedores"] = devedores;
}
BENCHMARK_CAPTURE(BM_AbrirVencidas, pintada, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirVencidas, com_devedores, true)->Unit(benchmark::kMillisecond);

// The search field holding `antes`, one more letter typed.
void BM_UmaTeclaNaBusca(benchmark::State& estado, const QString& antes, const QString& depois) {
    const TCopiaRegistro copia;
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(copia.Caminho());
    TformNotas janela(registro, {}, nullptr);
    janela.Abrir();
    auto* busca = janela.findChild<QLineEdit*>(QStringLiteral("edtBusca"));
    for (auto _ : estado) {
        estado.PauseTiming();
        busca->setText(antes);
        Pintar(janela);
        estado.ResumeTiming();
        busca->setText(depois);
        Pintar(janela);
    }
    estado.counters["memoria_MiB"] = MemoriaMiB();
}
BENCHMARK_CAPTURE(BM_UmaTeclaNaBusca, primeira_letra, QString(), QStringLiteral("m"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UmaTeclaNaBusca, terceira_letra, QStringLiteral("si"), QStringLiteral("sil"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UmaTeclaNaBusca, nome, QStringLiteral("maria sou"),
                  QStringLiteral("maria souz"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UmaTeclaNaBusca, numero, QStringLiteral("471"), QStringLiteral("4711"))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform's word at every window shown, between the results.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    QApplication aplicacao(argc, argv);
    LerTamanhoRegistro(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
