// The register with years of notes: 100,000 notes (or the count --notas=N
// asks, bench/comum/uTamanhoRegistro.h) from a customer per 20 notes over
// five years (single notes and carnês of 2 to 12 installments), today a
// fortnight after the last one. Measured as the window uses it: opening the
// register with the first page of the newest notes and the totals shown; a
// keystroke in the search field (the page and the totals again); the
// issuer field's suggestions; and recording a 120-note carnê.
//
// The same register with two payments per note (200,000) (most notes past their due date
// paid off in one to four payments, some in part, some reversals, the
// newest left unpaid), for what payments add: the overdue view with its
// totals by age and by customer, the lists by situation, and recording a
// payment. The overdue view is measured on the register without payments
// too, where every note past its due date is overdue (a shop that has just
// started recording payments).
//
// The same register with its notes printed with late charges (2% and 1% a
// month), paid the same way, for what the charges add: the window's first
// page and totals, a keystroke and the overdue view.
//
// The registers are made once, in memory's file system, and kept in the
// temporary folder for the next runs (it takes a while); the measures run
// on a copy in QUIRAVEL_BENCH_PASTA when given (another disk), else in the
// temporary folder. The resident memory after the reads is reported as the
// counter "memoria_MiB".
#include "bench/comum/uTamanhoRegistro.h"
#include "nota/uCarne.h"
#include "platform/core/uRelogio.h"
#include "registro/uRegistroSqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

const QDate kHoje(2026, 1, 15);

const char* const kNomes[] = {"JOSÉ",      "MARIA",  "ANA",     "JOÃO",    "ANTÔNIO",
                              "FRANCISCO", "CARLOS", "PAULO",   "PEDRO",   "LUCAS",
                              "LUIZ",      "MARCOS", "LUÍS",    "GABRIEL", "RAFAEL",
                              "FRANCISCA", "DANIEL", "MARCELO", "BRUNO",   "EDUARDO"};
const char* const kSobrenomes[] = {"SILVA",    "SANTOS",  "OLIVEIRA",  "SOUZA",    "RODRIGUES",
                                   "FERREIRA", "ALVES",   "PEREIRA",   "LIMA",     "GOMES",
                                   "COSTA",    "RIBEIRO", "MARTINS",   "CARVALHO", "ALMEIDA",
                                   "LOPES",    "SOARES",  "FERNANDES", "VIEIRA",   "BARBOSA"};

struct TClienteGerado {
    std::string Nome;
    std::string Cpf;
    std::string Endereco;
};

std::string Cpf(QRandomGenerator& sorte) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%03u.%03u.%03u-%02u", sorte.bounded(1000u),
                  sorte.bounded(1000u), sorte.bounded(1000u), sorte.bounded(100u));
    return texto;
}

// The register of the measures, made in memory's file system; its notes
// printed with those late charges.
void GerarComEncargos(const std::string& caminho, const TEncargos& encargos) {
    QRandomGenerator sorte(19);
    std::vector<TClienteGerado> clientes;
    for (int i = 0; i < ClientesDoRegistro(); ++i) {
        clientes.push_back({std::string(kNomes[sorte.bounded(20)]) + " " +
                                kSobrenomes[sorte.bounded(20)] + " " +
                                kSobrenomes[sorte.bounded(20)],
                            Cpf(sorte), "RUA DAS FLORES, " + std::to_string(i + 1) + " - CENTRO"});
    }
    TRegistroSqlite registro(caminho);
    const QDate inicio = kHoje.addYears(-5);
    int notas = 0;
    int numero = 1;
    while (notas < NotasDoRegistro()) {
        // The jobs of five years, in order.
        const QDate dia = inicio.addDays(static_cast<qint64>(notas) * 365 * 5 / NotasDoRegistro());
        const TRelogioFixo relogio(QDateTime(dia, QTime(10, 0)));
        const TClienteGerado& cliente = clientes[sorte.bounded(ClientesDoRegistro())];
        TDadosNota nota;
        nota.Numero = std::to_string(numero++);
        nota.DataEmissao = dia;
        nota.DataVencimento = dia.addDays(30 + sorte.bounded(60));
        nota.Centavos = 5'000 + sorte.bounded(500'000);
        nota.CredorNome = "COMÉRCIO EXEMPLO LTDA";
        nota.CredorCpfCnpj = "11.222.333/0001-81";
        nota.PracaPagamento = "SÃO PAULO - SP";
        nota.EmitenteNome = cliente.Nome;
        nota.EmitenteCpfCnpj = cliente.Cpf;
        nota.EmitenteEndereco = cliente.Endereco;
        TTrabalhoImpresso trabalho = TrabalhoAvulso(nota, "Impressora da loja");
        if (sorte.bounded(2) == 0) {
            TOpcoesCarne opcoes;
            opcoes.Parcelas =
                std::min(2 + sorte.bounded(11), std::max(2, NotasDoRegistro() - notas));
            trabalho = TrabalhoCarne(NotasCarne(nota, opcoes), "Impressora da loja");
        }
        trabalho.Encargos = encargos;
        registro.Registrar(trabalho);
        notas += static_cast<int>(trabalho.Notas.size());
    }
}

void Gerar(const std::string& caminho) {
    GerarComEncargos(caminho, {});
}

// The same register, every note printed with a fine of 2% and interest of
// 1% a month (a shop that charges them).
void GerarEncargos(const std::string& caminho) {
    GerarComEncargos(caminho, {200, 100});
}

// Pays the register's notes as a shop's customers do, through the register
// itself, up to PagamentosDoRegistro() payments.
void Pagar(const std::string& caminho) {
    QRandomGenerator sorte(20);
    TRegistroSqlite registro(caminho);
    std::vector<TNotaRegistrada> notas;
    registro.ParaCada({}, [&](const TNotaRegistrada& nota) { notas.push_back(nota); });
    std::sort(notas.begin(), notas.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    int pagamentos = 0;
    const auto pagar = [&](const TNotaRegistrada& nota, int64_t centavos, QDate dia) {
        dia = std::min(dia, kHoje);
        const TRelogioFixo relogio(QDateTime(dia, QTime(15, 0)));
        const int64_t id = registro.RegistrarPagamento(nota.Id, centavos, dia, "");
        ++pagamentos;
        // Now and then a cheque comes back, and is paid again.
        if (sorte.bounded(100) == 0) {
            registro.EstornarPagamento(id, "Cheque devolvido");
            const TRelogioFixo depois(QDateTime(dia, QTime(16, 0)));
            registro.RegistrarPagamento(nota.Id, centavos, dia, "Pago de novo");
            ++pagamentos;
        }
    };
    for (const TNotaRegistrada& nota : notas) {
        if (pagamentos >= PagamentosDoRegistro()) {
            break;
        }
        const QDate emissao = *nota.Dados.DataEmissao;
        const QDate vencimento = *nota.Dados.DataVencimento;
        const int destino = static_cast<int>(sorte.bounded(100));
        const int vezes = 1 + static_cast<int>(sorte.bounded(4));
        if (vencimento < kHoje && destino < 80) {
            // Paid off: in equal parts up to a month after its due date.
            int64_t resto = nota.Dados.Centavos;
            for (int k = 0; k < vezes && pagamentos < PagamentosDoRegistro(); ++k) {
                const int64_t parte = k + 1 == vezes ? resto : nota.Dados.Centavos / vezes;
                pagar(nota, parte,
                      emissao.addDays(static_cast<qint64>(emissao.daysTo(vencimento) + 30) *
                                      (k + 1) / vezes));
                resto -= parte;
            }
        } else if (destino < 88 || (vencimento >= kHoje && destino < 95)) {
            // Paid in part.
            pagar(nota, nota.Dados.Centavos / 3,
                  emissao.addDays(sorte.bounded(std::max<qint64>(1, emissao.daysTo(kHoje)))));
        }
    }
}

// The folder of the measures.
QString Pasta() {
    const QByteArray pasta = qgetenv("QUIRAVEL_BENCH_PASTA");
    return pasta.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(pasta);
}

// A generated register, made once and kept in the temporary folder under
// `nome`: `gerar` makes it in memory's file system from a copy of `base`
// (none: from nothing).
std::string Modelo(const QString& nome, const std::string& base,
                   const std::function<void(const std::string&)>& gerar) {
    const std::string guardado = QDir::temp()
                                     .filePath(QStringLiteral("quiravel-bench-%1-v%2-%3.db")
                                                   .arg(nome)
                                                   .arg(VersaoRegistro)
                                                   .arg(NotasDoRegistro()))
                                     .toStdString();
    if (QFileInfo::exists(QString::fromStdString(guardado))) {
        return guardado;
    }
    // This run's own, so that two runs at once do not make one register.
    const std::string rapido =
        "/dev/shm/quiravel-bench-registro-" + std::to_string(::getpid()) + ".db";
    QFile::remove(QString::fromStdString(rapido));
    // One kept by an earlier version is brought up to this one, as the
    // program brings a shop's register (the time it takes is told).
    for (int versao = VersaoRegistro - 1; versao > 0; --versao) {
        const QString anterior = QDir::temp().filePath(QStringLiteral("quiravel-bench-%1-v%2-%3.db")
                                                           .arg(nome)
                                                           .arg(versao)
                                                           .arg(NotasDoRegistro()));
        if (QFileInfo::exists(anterior)) {
            QFile::copy(anterior, QString::fromStdString(rapido));
            const auto inicio = std::chrono::steady_clock::now();
            TRegistroSqlite(rapido).Totais({});
            std::fprintf(
                stderr, "%s: version %d brought up to %d in %.0f ms\n", qPrintable(nome), versao,
                VersaoRegistro,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                    .count());
            break;
        }
    }
    if (!QFileInfo::exists(QString::fromStdString(rapido))) {
        if (!base.empty()) {
            QFile::copy(QString::fromStdString(base), QString::fromStdString(rapido));
        }
        gerar(rapido);
    }
    QFile::copy(QString::fromStdString(rapido), QString::fromStdString(guardado));
    QFile::remove(QString::fromStdString(rapido));
    QFile::remove(QString::fromStdString(rapido + "-trava")); // the copies' lock file
    return guardado;
}

const std::string& ModeloNotas() {
    static const std::string modelo = Modelo(QStringLiteral("registro"), {}, Gerar);
    return modelo;
}

const std::string& ModeloPagamentos() {
    static const std::string modelo = Modelo(QStringLiteral("pagamentos"), ModeloNotas(), Pagar);
    return modelo;
}

const std::string& ModeloEncargos() {
    static const std::string modelo =
        Modelo(QStringLiteral("encargos-pagamentos"),
               Modelo(QStringLiteral("encargos"), {}, GerarEncargos), Pagar);
    return modelo;
}

// A fresh copy of a generated register in its own folder, for one benchmark.
class TRegistroGrande {
public:
    explicit TRegistroGrande(bool comPagamentos = false)
        : TRegistroGrande(comPagamentos ? ModeloPagamentos() : ModeloNotas()) {}
    explicit TRegistroGrande(const std::string& modelo)
        : pasta_(Pasta() + QStringLiteral("/quiravel-bench-XXXXXX")) {
        caminho_ = pasta_.filePath(QStringLiteral("quiravel.db")).toStdString();
        QFile::copy(QString::fromStdString(modelo), QString::fromStdString(caminho_));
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

constexpr int kPagina = 100; // rows the window asks for at once

// Opening the window: the register opened, the newest notes' first page and
// the totals.
void BM_AbrirComAPrimeiraPagina(benchmark::State& estado) {
    const TRegistroGrande grande;
    const TRelogioFixo hoje(kHoje);
    for (auto _ : estado) {
        TRegistroSqlite registro(grande.Caminho());
        benchmark::DoNotOptimize(registro.Listar({}, 0, kPagina));
        benchmark::DoNotOptimize(registro.Totais({}));
    }
    estado.counters["memoria_MiB"] = MemoriaMiB();
}
BENCHMARK(BM_AbrirComAPrimeiraPagina)->Unit(benchmark::kMillisecond);

// A keystroke that makes the filter's text: its first page and totals. The
// text before it is looked up first, untimed, as the keystroke changes it:
// what a text found is not found again for it.
TTotaisNotas Tecla(benchmark::State& estado, TRegistroSqlite& registro,
                   const TFiltroNotas& filtro) {
    TFiltroNotas antes;
    antes.Texto = "qz";
    estado.PauseTiming();
    benchmark::DoNotOptimize(registro.Totais(antes));
    estado.ResumeTiming();
    benchmark::DoNotOptimize(registro.Listar(filtro, 0, kPagina));
    return registro.Totais(filtro);
}

// One keystroke in the search field: the first page and the totals of what
// the text finds, the register open.
void BM_BuscaUmaTecla(benchmark::State& estado, const std::string& texto) {
    const TRegistroGrande grande;
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    TFiltroNotas filtro;
    filtro.Texto = texto;
    int64_t achadas = 0;
    for (auto _ : estado) {
        achadas = Tecla(estado, registro, filtro).Mostradas.Quantidade;
    }
    estado.counters["achadas"] = static_cast<double>(achadas);
    estado.counters["memoria_MiB"] = MemoriaMiB();
}
// From a letter, which finds nearly everything, to a name and a document.
BENCHMARK_CAPTURE(BM_BuscaUmaTecla, uma_letra, std::string("a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuscaUmaTecla, tres_letras, std::string("sil"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuscaUmaTecla, nome, std::string("maria souza"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuscaUmaTecla, numero, std::string("4711"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuscaUmaTecla, cpf_em_parte, std::string("123.4"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuscaUmaTecla, nada, std::string("xyz"))->Unit(benchmark::kMillisecond);

// The same with the overdue filter on, and sorted by amount.
void BM_BuscaVencidasPorValor(benchmark::State& estado) {
    const TRegistroGrande grande;
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    TFiltroNotas filtro;
    filtro.Texto = "silva";
    filtro.Situacao = TFiltroSituacao::Vencidas;
    filtro.Ordem = TColunaNotas::Valor;
    for (auto _ : estado) {
        Tecla(estado, registro, filtro);
    }
}
BENCHMARK(BM_BuscaVencidasPorValor)->Unit(benchmark::kMillisecond);

// The list sorted by Nº (numbers and a carnê's "-k/N" by their values): a
// page from the top, or deep in the list, of every note or of a search.
// The middle of the register, as a page's start.
constexpr int64_t kMeio = -1;
void BM_ListaPorNumero(benchmark::State& estado, const std::string& texto, int64_t inicio) {
    if (inicio == kMeio) {
        inicio = NotasDoRegistro() / 2;
    }
    const TRegistroGrande grande;
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    TFiltroNotas filtro;
    filtro.Texto = texto;
    filtro.Ordem = TColunaNotas::Numero;
    filtro.Decrescente = false;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(registro.Listar(filtro, inicio, kPagina));
    }
}
BENCHMARK_CAPTURE(BM_ListaPorNumero, todas_inicio, std::string(), 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListaPorNumero, todas_meio, std::string(), kMeio)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListaPorNumero, busca, std::string("silva"), 0)->Unit(benchmark::kMillisecond);

// A click on a column's header: the first page sorted by that column, and
// the totals (the same as before the click), on the register with payments.
void BM_OrdenarPorColuna(benchmark::State& estado, TColunaNotas coluna) {
    const TRegistroGrande grande(true);
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    TFiltroNotas filtro;
    filtro.Ordem = coluna;
    registro.Totais(filtro); // the register open
    for (auto _ : estado) {
        benchmark::DoNotOptimize(registro.Listar(filtro, 0, kPagina));
        benchmark::DoNotOptimize(registro.Totais(filtro));
    }
}
BENCHMARK_CAPTURE(BM_OrdenarPorColuna, numero, TColunaNotas::Numero)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrdenarPorColuna, emitente, TColunaNotas::Emitente)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrdenarPorColuna, cpf_cnpj, TColunaNotas::CpfCnpj)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrdenarPorColuna, emissao, TColunaNotas::Emissao)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrdenarPorColuna, vencimento, TColunaNotas::Vencimento)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrdenarPorColuna, valor, TColunaNotas::Valor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrdenarPorColuna, situacao, TColunaNotas::Situacao)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrdenarPorColuna, saldo, TColunaNotas::Saldo)->Unit(benchmark::kMillisecond);

// The issuer field's suggestions after three letters.
void BM_SugestoesDeClientes(benchmark::State& estado) {
    const TRegistroGrande grande;
    TRegistroSqlite registro(grande.Caminho());
    for (auto _ : estado) {
        benchmark::DoNotOptimize(registro.Clientes("mar", 10));
    }
}
BENCHMARK(BM_SugestoesDeClientes)->Unit(benchmark::kMillisecond);

// Recording a 120-note carnê, each in its transaction flushed to the disk:
// every time for another customer of the register, from another day.
void BM_GravarCarne120(benchmark::State& estado) {
    const TRegistroGrande grande;
    TRegistroSqlite registro(grande.Caminho());
    const std::vector<TNotaRegistrada> clientes = registro.Listar({}, 0, 1000);
    registro.Registrar(TrabalhoAvulso(clientes.front().Dados, "x")); // the register open
    TOpcoesCarne opcoes;
    opcoes.Parcelas = MaximoParcelas;
    std::size_t vez = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        TDadosNota nota = clientes[vez % clientes.size()].Dados;
        nota.Numero = std::to_string(200'000 + vez);
        nota.DataEmissao = kHoje.addDays(static_cast<qint64>(vez));
        nota.DataVencimento = nota.DataEmissao->addMonths(1);
        nota.Centavos = 1'200'000;
        const TTrabalhoImpresso trabalho =
            TrabalhoCarne(NotasCarne(nota, opcoes), "Impressora da loja");
        ++vez;
        estado.ResumeTiming();
        benchmark::DoNotOptimize(registro.Registrar(trabalho));
    }
}
BENCHMARK(BM_GravarCarne120)->Unit(benchmark::kMillisecond);

// The overdue view as the window shows it first, the register open: what
// is overdue by age, the first page of the overdue notes (the longest
// overdue first) and their totals.
void BM_Vencidas(benchmark::State& estado, bool comPagamentos) {
    const TRegistroGrande grande(comPagamentos);
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    registro.Totais({}); // the register open
    TTotaisVencidas totais;
    for (auto _ : estado) {
        totais = registro.TotaisVencidas();
        benchmark::DoNotOptimize(registro.Listar(FiltroVencidas(), 0, kPagina));
        benchmark::DoNotOptimize(registro.Totais(FiltroVencidas()));
    }
    estado.counters["vencidas"] = static_cast<double>(totais.Total.Quantidade);
    estado.counters["memoria_MiB"] = MemoriaMiB();
}
BENCHMARK_CAPTURE(BM_Vencidas, com_pagamentos, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Vencidas, sem_pagamentos, false)->Unit(benchmark::kMillisecond);

// Then the customers who owe them, the largest overdue balance first, which
// the view shows once read.
void BM_DevedoresVencidas(benchmark::State& estado, bool comPagamentos) {
    const TRegistroGrande grande(comPagamentos);
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    registro.Totais({}); // the register open
    std::size_t devedores = 0;
    for (auto _ : estado) {
        devedores = registro.Devedores().size();
    }
    estado.counters["devedores"] = static_cast<double>(devedores);
    estado.counters["memoria_MiB"] = MemoriaMiB();
}
BENCHMARK_CAPTURE(BM_DevedoresVencidas, com_pagamentos, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DevedoresVencidas, sem_pagamentos, false)->Unit(benchmark::kMillisecond);

// The first of them, from opening the register.
void BM_AbrirVencidas(benchmark::State& estado) {
    const TRegistroGrande grande(true);
    const TRelogioFixo hoje(kHoje);
    for (auto _ : estado) {
        TRegistroSqlite registro(grande.Caminho());
        benchmark::DoNotOptimize(registro.TotaisVencidas());
        benchmark::DoNotOptimize(registro.Listar(FiltroVencidas(), 0, kPagina));
        benchmark::DoNotOptimize(registro.Totais(FiltroVencidas()));
    }
}
BENCHMARK(BM_AbrirVencidas)->Unit(benchmark::kMillisecond);

// The list by situation, in its own order, with its totals, on the register
// with payments.
void BM_ListaPorSituacao(benchmark::State& estado, TFiltroSituacao situacao) {
    const TRegistroGrande grande(true);
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    TFiltroNotas filtro;
    filtro.Situacao = situacao;
    int64_t mostradas = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(registro.Listar(filtro, 0, kPagina));
        mostradas = registro.Totais(filtro).Mostradas.Quantidade;
    }
    estado.counters["mostradas"] = static_cast<double>(mostradas);
}
BENCHMARK_CAPTURE(BM_ListaPorSituacao, todas, TFiltroSituacao::Todas)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListaPorSituacao, vencidas, TFiltroSituacao::Vencidas)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListaPorSituacao, pagas_em_parte, TFiltroSituacao::PagasEmParte)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListaPorSituacao, a_receber, TFiltroSituacao::AReceber)
    ->Unit(benchmark::kMillisecond);

// A shop that charges late fines and interest on every note (the register
// with payments, its notes printed with 2% and 1% a month): the window
// opened with its first page (what each note owes today with its charges)
// and its totals with the charges owed; a keystroke; the overdue view.
void BM_AbrirComEncargos(benchmark::State& estado) {
    const TRegistroGrande grande(ModeloEncargos());
    const TRelogioFixo hoje(kHoje);
    int64_t encargos = 0;
    for (auto _ : estado) {
        TRegistroSqlite registro(grande.Caminho());
        benchmark::DoNotOptimize(registro.Listar({}, 0, kPagina));
        encargos = registro.Totais({}).Encargos;
    }
    estado.counters["encargos_reais"] = static_cast<double>(encargos) / 100.0;
    estado.counters["memoria_MiB"] = MemoriaMiB();
}
BENCHMARK(BM_AbrirComEncargos)->Unit(benchmark::kMillisecond);

void BM_BuscaComEncargos(benchmark::State& estado, const std::string& texto) {
    const TRegistroGrande grande(ModeloEncargos());
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    TFiltroNotas filtro;
    filtro.Texto = texto;
    for (auto _ : estado) {
        Tecla(estado, registro, filtro);
    }
}
BENCHMARK_CAPTURE(BM_BuscaComEncargos, tres_letras, std::string("sil"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuscaComEncargos, nome, std::string("maria souza"))
    ->Unit(benchmark::kMillisecond);

void BM_VencidasComEncargos(benchmark::State& estado) {
    const TRegistroGrande grande(ModeloEncargos());
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    registro.Totais({}); // the register open
    for (auto _ : estado) {
        benchmark::DoNotOptimize(registro.TotaisVencidas());
        benchmark::DoNotOptimize(registro.Listar(FiltroVencidas(), 0, kPagina));
        benchmark::DoNotOptimize(registro.Totais(FiltroVencidas()));
    }
    estado.counters["memoria_MiB"] = MemoriaMiB();
}
BENCHMARK(BM_VencidasComEncargos)->Unit(benchmark::kMillisecond);

// Recording a payment, in its transaction flushed to the disk: a centavo of
// another open note each time.
void BM_RegistrarPagamento(benchmark::State& estado) {
    const TRegistroGrande grande(true);
    const TRelogioFixo hoje(kHoje);
    TRegistroSqlite registro(grande.Caminho());
    TFiltroNotas filtro;
    filtro.Situacao = TFiltroSituacao::AReceber;
    const std::vector<TNotaRegistrada> abertas = registro.Listar(filtro, 0, 1000);
    std::size_t vez = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(
            registro.RegistrarPagamento(abertas[vez++ % abertas.size()].Id, 1, kHoje, "Dinheiro"));
    }
}
BENCHMARK(BM_RegistrarPagamento)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    LerTamanhoRegistro(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
