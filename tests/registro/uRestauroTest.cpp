// Restoring a backup over a real register file: a damaged register rescued
// and kept aside byte for byte; hostile backups, made with the sqlite3 tool
// from a backup the program wrote, refused with the reason and nothing
// changed; ids never handed out twice across a restore; and another copy of
// the program (another object, another process) that has the register open.
#include "platform/core/uArquivoIni.h"
#include "platform/core/uRelogio.h"
#include "registro/uRegistroSqlite.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uTroca.h"
#include "tests/registro/uRegistroTeste.h"
#include "tests/registro/uVersoesAntigas.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs SQL on a file with the sqlite3 command-line tool, as anyone may edit
// a backup; the tool's own messages on failure.
void Sqlite3(const std::string& caminho, const std::string& sql) {
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(programa.isEmpty()) << "sem o sqlite3 (pacote sqlite3)";
    QProcess sqlite;
    sqlite.setProcessChannelMode(QProcess::MergedChannels);
    sqlite.start(programa, {QStringLiteral("-bail"), QString::fromStdString(caminho),
                            QString::fromStdString(sql)});
    ASSERT_TRUE(sqlite.waitForFinished(60000));
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAll().toStdString();
}

// A register of three notes, one paid in part with its payment reversed and
// paid again, and a carnê of two; its backup in `copia`.
void RegistroComCopia(TRegistro& registro, const std::string& copia) {
    const TRelogioFixo hoje(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    const int64_t ana = registro.Registrar(Avulsa(NotaDe("10", "ANA LIMA", "", 5000))).at(0);
    registro.Registrar(Avulsa(NotaDe("11", "BIA COSTA", "529.982.247-25", 7000)));
    const int64_t pago = registro.RegistrarPagamento(ana, 1000, QDate(2026, 12, 19), "Pix");
    registro.EstornarPagamento(pago, "Pix devolvido");
    registro.RegistrarPagamento(ana, 1500, QDate(2026, 12, 20), "");
    registro.RegistrarSegundaVia(ana, "PDF");
    registro.CopiarPara(copia);
}

// SQLite's verdict on the file, through SQLite itself: "ok", or what is wrong.
std::string Integridade(const std::string& caminho) {
    sqlite3* db = nullptr;
    std::string resultado = "não abre";
    if (sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* comando = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &comando, nullptr) ==
            SQLITE_OK) {
            resultado = sqlite3_step(comando) == SQLITE_ROW
                            ? reinterpret_cast<const char*>(sqlite3_column_text(comando, 0))
                            : sqlite3_errmsg(db);
        } else {
            resultado = sqlite3_errmsg(db);
        }
        sqlite3_finalize(comando);
    }
    sqlite3_close(db);
    return resultado;
}

std::string Motivo(const TRecursoTexto& motivo, const std::string& a, const std::string& b) {
    return motivo.TextoQt().arg(QString::fromStdString(a), QString::fromStdString(b)).toStdString();
}

std::string Recusa(const std::string& copia, const std::string& motivo) {
    return MensagemRegistro(sErroRestaurarCopia, copia, nullptr) + ": " + motivo;
}

// --- Hostile backups -------------------------------------------------------------

struct TCasoHostil {
    std::string Nome;
    std::string Sql;                          // run on the program's own backup
    std::function<std::string()> MotivoTexto; // why it is refused
};

class CopiasHostis : public testing::TestWithParam<TCasoHostil> {};

TEST_P(CopiasHostis, RecusadasDizendoPorqueSemMudarNada) {
    const TCasoHostil& caso = GetParam();
    TPastaRegistro pasta;
    TPastaTemporaria pendrive;
    const std::string copia = pendrive.Caminho("copia1.db");
    TRegistroSqlite registro(pasta.Caminho);
    RegistroComCopia(registro, copia);
    // The backup as the program wrote it passes.
    EXPECT_EQ(registro.ExaminarCopia(copia).Notas, 2);
    Sqlite3(copia, caso.Sql);
    registro.Registrar(Avulsa(NotaDe("12", "CAIO DIAS", "", 900)));
    const std::vector<std::string> antes = Retrato(pasta.Pasta);
    const std::vector<std::string> copiaAntes = Retrato(pendrive);

    const std::string esperado = Recusa(copia, caso.MotivoTexto());
    EXPECT_EQ(ErroDe([&] { registro.ExaminarCopia(copia); }), esperado);
    EXPECT_EQ(ErroDe([&] { registro.Restaurar(copia); }), esperado);
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
    EXPECT_EQ(Retrato(pendrive), copiaAntes);
    EXPECT_EQ(Numeros(registro.Listar({}, 0, 10)), (std::vector<std::string>{"12", "11", "10"}));
}

const TCasoHostil casosHostis[] = {
    {"GatilhoQueRenomeiaAsOutras",
     "CREATE TRIGGER renomeia AFTER INSERT ON notas BEGIN"
     " UPDATE notas SET emitente_nome = 'X' WHERE id <> NEW.id; END;",
     [] {
         return Motivo(sMotivoObjetoAlheio, sObjetoGatilho.Texto(), "renomeia");
     }},
    {"GatilhoQueApaga",
     "CREATE TRIGGER apaga AFTER INSERT ON trabalhos BEGIN DELETE FROM segundas_vias; END;",
     [] {
         return Motivo(sMotivoObjetoAlheio, sObjetoGatilho.Texto(), "apaga");
     }},
    {"Visao", "CREATE VIEW todas AS SELECT * FROM notas;",
     [] {
         return Motivo(sMotivoObjetoAlheio, sObjetoVisao.Texto(), "todas");
     }},
    {"TabelaAMais", "CREATE TABLE extra (x TEXT);",
     [] {
         return Motivo(sMotivoObjetoAlheio, sObjetoTabela.Texto(), "extra");
     }},
    {"IndiceAMais", "CREATE INDEX notas_praca ON notas (praca);",
     [] {
         return Motivo(sMotivoObjetoAlheio, sObjetoIndice.Texto(), "notas_praca");
     }},
    // A trigger of the program's, made to do something else.
    {"GatilhoDoProgramaMudado",
     "DROP TRIGGER pagamentos_somam; CREATE TRIGGER pagamentos_somam AFTER INSERT ON pagamentos"
     " BEGIN UPDATE notas SET pago = pago + NEW.centavos; END;",
     [] {
         return Motivo(sMotivoObjetoMudado, sObjetoGatilho.Texto(), "pagamentos_somam");
     }},
    {"GatilhoDoProgramaApagado", "DROP TRIGGER pagamentos_nao_saem;",
     [] {
         return Motivo(sMotivoObjetoFaltando, sObjetoGatilho.Texto(), "pagamentos_nao_saem");
     }},
    {"IndiceDoProgramaApagado", "DROP INDEX notas_cliente;",
     [] {
         return Motivo(sMotivoObjetoFaltando, sObjetoIndice.Texto(), "notas_cliente");
     }},
    // An address no window takes (it would freeze the list that shows it).
    {"EnderecoGigante",
     "UPDATE notas SET emitente_endereco = hex(zeroblob(2001)) WHERE numero = '10';",
     [] {
         return Motivo(sMotivoValorAlheio, "notas", "emitente_endereco");
     }},
    {"NomeDeClienteGigante", "UPDATE clientes SET nome = hex(zeroblob(2001));",
     [] {
         return Motivo(sMotivoValorAlheio, "clientes", "nome");
     }},
    {"ObservacaoGigante",
     "INSERT INTO pagamentos (nota_id, data, centavos, observacao, registrado_em, saldo_apos)"
     " VALUES (1, '2026-03-10', 100, hex(zeroblob(101)), '2026-03-10T10:00:00', 3400);",
     [] {
         return Motivo(sMotivoValorAlheio, "pagamentos", "observacao");
     }},
    {"NomeQueEBlob", "UPDATE clientes SET nome = x'414e41';",
     [] {
         return Motivo(sMotivoValorAlheio, "clientes", "nome");
     }},
    {"GatilhoQueGuardaOValorApagado",
     "PRAGMA foreign_keys = OFF; DROP TRIGGER notas_nao_mudam;"
     " UPDATE notas SET centavos = 100000000000000 WHERE numero = '11';",
     [] {
         return Motivo(sMotivoObjetoFaltando, sObjetoGatilho.Texto(), "notas_nao_mudam");
     }},
    {"MomentoQueNaoEMomento", "UPDATE trabalhos SET impresso_em = 'ontem';",
     [] {
         return Motivo(sMotivoValorAlheio, "trabalhos", "impresso_em");
     }},
    // The totals the footer shows, not those of the notes.
    {"TotaisQueNaoConferem", "UPDATE emitentes SET centavos = centavos + 1;",
     [] {
         return sMotivoSomasErradas.Texto();
     }},
    {"PagoQueNaoConfere", "UPDATE notas SET pago = 0;",
     [] {
         return sMotivoSomasErradas.Texto();
     }},
    // The sums by due date: one changed, one missing, one of no note.
    {"SomaDoVencimentoQueNaoConfere", "UPDATE vencimentos SET pago = pago + 1;",
     [] {
         return sMotivoSomasErradas.Texto();
     }},
    {"VencimentoSemSoma", "DELETE FROM vencimentos;",
     [] {
         return sMotivoSomasErradas.Texto();
     }},
    {"SomaDeVencimentoSemNotas",
     "INSERT INTO vencimentos VALUES ('2020-01-01', 1, 100, 0, 0, 0, 1, 100);",
     [] {
         return sMotivoSomasErradas.Texto();
     }},
    // Charges kept by effective due date that no note makes, and a note's
    // effective due date years after its due date.
    {"SomaDeEncargosSemNotas", "INSERT INTO encargos_vencimentos VALUES ('2026-01-01', 1, 5, 5);",
     [] {
         return sMotivoSomasErradas.Texto();
     }},
    {"VencimentoEfetivoLonge",
     "UPDATE notas SET vencimento_efetivo = '2030-01-01' WHERE vencimento IS NOT NULL;",
     [] {
         return sMotivoSomasErradas.Texto();
     }},
    // A number's sort key that is not the program's: the list by Nº would
    // put it elsewhere.
    {"ChaveDeOrdemQueNaoConfere", "UPDATE notas SET numero_ordem = 'ZZZ';",
     [] {
         return sMotivoSomasErradas.Texto();
     }},
    // Ids that would run out at the next note.
    {"MarcaDeIdsNoFim",
     "UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE name = 'notas';",
     [] {
         return Motivo(sMotivoValorAlheio, "sqlite_sequence", "seq");
     }},
    {"SegundaViaDeNotaQueNaoHa",
     "PRAGMA foreign_keys = OFF; INSERT INTO segundas_vias (nota_id, trabalho_id)"
     " VALUES (999, 1);",
     [] {
         return sMotivoReferenciaQuebrada.Texto();
     }},
};

INSTANTIATE_TEST_SUITE_P(Casos, CopiasHostis, testing::ValuesIn(casosHostis), NomeDoCaso());

// A 100 MB address is refused as any too long, without the program reading
// it into a list.
TEST(CopiaHostil, LinhaDe100MBRecusada) {
    TPastaRegistro pasta;
    TPastaTemporaria pendrive;
    const std::string copia = pendrive.Caminho("copia1.db");
    TRegistroSqlite registro(pasta.Caminho);
    RegistroComCopia(registro, copia);
    Sqlite3(copia, "UPDATE notas SET emitente_endereco = hex(zeroblob(50000000))"
                   " WHERE numero = '10';");
    const std::vector<std::string> antes = Retrato(pasta.Pasta);
    EXPECT_EQ(ErroDe([&] { registro.Restaurar(copia); }),
              Recusa(copia, Motivo(sMotivoValorAlheio, "notas", "emitente_endereco")));
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
}

// The backup of an older version, whatever the layout of its statements,
// passes and comes up to this one.
TEST(CopiaHostil, VersaoAntigaPassa) {
    TPastaRegistro pasta;
    TPastaTemporaria pendrive;
    const std::string copia = pendrive.Caminho("antiga.db");
    RegistroVersao2(copia);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(registro.ExaminarCopia(copia).Notas, 4);
    registro.Restaurar(copia);
    EXPECT_EQ(registro.Totais({}).Mostradas.Quantidade, 4);
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("PRAGMA user_version")),
              std::to_string(VersaoRegistro));
}

// --- A damaged register ------------------------------------------------------------

struct TCasoDano {
    std::string Nome;
    std::size_t Inicio; // the bytes overwritten
    std::size_t Fim;
};

class RegistroDanificado : public testing::TestWithParam<TCasoDano> {};

// The one thing a shop with a damaged register needs: the healthy backup
// goes in, and the damaged file is kept aside exactly as it was.
TEST_P(RegistroDanificado, ACopiaBoaEntraEODanificadoFicaAoLado) {
    const TCasoDano& caso = GetParam();
    TPastaRegistro pasta;
    TPastaTemporaria pendrive;
    const std::string copia = pendrive.Caminho("copia1.db");
    {
        TRegistroSqlite registro(pasta.Caminho);
        RegistroComCopia(registro, copia);
        for (int i = 0; i < 60; ++i) {
            registro.Registrar(Avulsa(
                NotaDe(std::to_string(100 + i), "CLIENTE " + std::to_string(i), "", 100 + i)));
        }
    }
    std::string bytes = LerBytes(pasta.Caminho);
    ASSERT_GT(bytes.size(), caso.Fim);
    for (std::size_t i = caso.Inicio; i < caso.Fim; ++i) {
        bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
    }
    GravarBytes(pasta.Caminho, bytes);
    ASSERT_NE(Integridade(pasta.Caminho), "ok");

    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(registro.ExaminarCopia(copia).Notas, 2);
    std::string guardado;
    {
        const TRelogioFixo relogio(QDateTime(QDate(2026, 4, 5), QTime(8, 9, 10)));
        guardado = registro.Restaurar(copia);
    }
    EXPECT_EQ(guardado, pasta.Caminho + ".2026-04-05-080910.bak");
    EXPECT_EQ(LerBytes(guardado), bytes) << "kept byte for byte";
    EXPECT_EQ(Integridade(pasta.Caminho), "ok");
    EXPECT_EQ(Numeros(registro.Listar({}, 0, 10)), (std::vector<std::string>{"11", "10"}));
    EXPECT_EQ(registro.Totais({}).Mostradas, (TTotal{2, 12000, 10500}));
    registro.Registrar(Avulsa(NotaDe("12", "CAIO DIAS", "", 900)));
    EXPECT_EQ(registro.Totais({}).Mostradas.Quantidade, 3);
}

const TCasoDano casosDano[] = {
    {"PaginasDoMeio", 8192, 24576},
    {"Cabecalho", 0, 100},
};

INSTANTIATE_TEST_SUITE_P(Casos, RegistroDanificado, testing::ValuesIn(casosDano), NomeDoCaso());

// A message names the file it is about: a folder where the register replaced
// cannot be kept names the file it was to be kept in, never the backup.
TEST(RegistroDanificado, PastaSemEscritaNomeiaOQueNaoPodeSerGuardado) {
    const TSemPrivilegioArquivos semPrivilegio;
    if (!PermissoesValem()) {
        GTEST_SKIP() << "as permissões não valem para este usuário";
    }
    TPastaRegistro pasta;
    TPastaTemporaria pendrive;
    const std::string copia = pendrive.Caminho("copia1.db");
    TRegistroSqlite registro(pasta.Caminho);
    RegistroComCopia(registro, copia);
    registro.Registrar(Avulsa(NotaDe("12", "CAIO DIAS", "", 900)));
    const std::vector<std::string> antes = Retrato(pasta.Pasta);
    const TModoTemporario modo(pasta.Pasta.Caminho(), 0555);
    const TRelogioFixo relogio(QDateTime(QDate(2026, 4, 5), QTime(8, 9, 10)));
    EXPECT_EQ(ErroDe([&] { registro.Restaurar(copia); }),
              MensagemRegistro(sErroGuardarRegistro, pasta.Caminho + ".2026-04-05-080910.bak",
                               &sMotivoPastaSemPermissao));
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
    EXPECT_EQ(registro.Totais({}).Mostradas.Quantidade, 3);
}

// --- Ids ------------------------------------------------------------------------------

// After an older backup goes in, the notes and payments recorded next take
// ids above every one the register ever handed out: a window that still
// shows note 3 never finds another note under that id.
TEST(Ids, DepoisDaRestauracaoContinuamAcimaDeTodos) {
    TPastaRegistro pasta;
    TPastaTemporaria pendrive;
    const std::string copia = pendrive.Caminho("copia1.db");
    TRegistroSqlite registro(pasta.Caminho);
    RegistroComCopia(registro, copia); // notes 1 and 2, payments 1 and 2
    const TRelogioFixo hoje(QDate(2026, 12, 20));
    const int64_t caio = registro.Registrar(Avulsa(NotaDe("12", "CAIO DIAS", "", 900))).at(0);
    const int64_t pagamento = registro.RegistrarPagamento(caio, 100, QDate(2026, 12, 20), "");
    EXPECT_EQ(caio, 3);
    EXPECT_EQ(pagamento, 3);
    registro.Restaurar(copia);
    EXPECT_FALSE(registro.Nota(caio).has_value());
    const int64_t davi = registro.Registrar(Avulsa(NotaDe("13", "DAVI REIS", "", 800))).at(0);
    EXPECT_EQ(davi, 4);
    EXPECT_EQ(registro.RegistrarPagamento(davi, 100, QDate(2026, 12, 20), ""), 4);
    // And so on across a second restore of the same backup.
    registro.Restaurar(copia);
    EXPECT_EQ(registro.Registrar(Avulsa(NotaDe("14", "EVA", "", 700))).at(0), 5);
}

// A register of the version before ids were kept brings its highest up.
TEST(Ids, RegistroDaVersao2NaoDevolveOsIdsDasUltimas) {
    TPastaRegistro pasta;
    RegistroVersao2(pasta.Caminho);
    TRegistroSqlite registro(pasta.Caminho);
    const std::vector<TNotaRegistrada> notas = registro.Listar({}, 0, 10);
    ASSERT_EQ(notas.size(), 4U);
    int64_t maior = 0;
    for (const TNotaRegistrada& nota : notas) {
        maior = std::max(maior, nota.Id);
    }
    EXPECT_EQ(registro.Registrar(Avulsa(NotaExemplo())).at(0), maior + 1);
    EXPECT_EQ(
        ConsultarValor(pasta.Caminho,
                       QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'notas'")),
        std::to_string(maior + 1));
}

// --- What the window shows ------------------------------------------------------------

// The window of one copy shows a note; meanwhile the register took another
// register's backup, in which that id is another note: a payment, a second
// copy or a reversal named by that id is refused and nothing recorded.
TEST(NotaMostrada, PagamentoNaNotaQueMudouERecusado) {
    TPastaRegistro pasta;
    TPastaTemporaria pendrive;
    const std::string deOutraLoja = pendrive.Caminho("outra.db");
    const TRelogioFixo hoje(QDate(2026, 12, 20));
    {
        // Its note 1 is ZZ, its payment 1 one of R$ 7,00 on it.
        TPastaRegistro outra;
        TRegistroSqlite registro(outra.Caminho);
        const int64_t zz = registro.Registrar(Avulsa(NotaDe("ZZ", "CLIENTE Z", "", 3000))).at(0);
        registro.RegistrarPagamento(zz, 700, QDate(2026, 12, 19), "");
        registro.CopiarPara(deOutraLoja);
    }
    TNotaMostrada mostrada;
    std::optional<TPagamento> pagamentoMostrado;
    {
        TRegistroSqlite copiaB(pasta.Caminho);
        const int64_t id = copiaB.Registrar(Avulsa(NotaDe("BZ", "CLIENTE B", "", 2000))).at(0);
        const int64_t pago = copiaB.RegistrarPagamento(id, 500, QDate(2026, 12, 20), "");
        mostrada = NotaMostrada(*copiaB.Nota(id));
        pagamentoMostrado = copiaB.Pagamento(pago);
        // The note as shown: recorded.
        copiaB.RegistrarPagamento(id, 100, QDate(2026, 12, 20), "", mostrada);
    }
    TRegistroSqlite copiaA(pasta.Caminho);
    copiaA.Restaurar(deOutraLoja);
    copiaA.RegistrarPagamento(mostrada.Id, 500, QDate(2026, 12, 20), ""); // ZZ's own payment
    const std::vector<std::string> antes = Retrato(pasta.Pasta);

    TRegistroSqlite copiaB(pasta.Caminho);
    ASSERT_EQ(copiaB.Nota(mostrada.Id)->Dados.Numero, "ZZ");
    const std::string mudou =
        sNotaMudou.TextoQt()
            .arg(QStringLiteral("BZ"), QStringLiteral("CLIENTE B"), QStringLiteral("20,00"))
            .toStdString();
    try {
        copiaB.RegistrarPagamento(mostrada.Id, 1000, QDate(2026, 12, 20), "", mostrada);
        ADD_FAILURE() << "recorded on another note";
    } catch (const ERecusaPagamento& recusa) {
        EXPECT_EQ(recusa.Campo(), TCampoPagamento::Nota);
        EXPECT_EQ(recusa.what(), mudou);
    }
    EXPECT_EQ(ErroDe([&] { copiaB.RegistrarSegundaVia(mostrada.Id, "PDF", mostrada); }), mudou);
    EXPECT_EQ(
        ErroDe([&] { copiaB.EstornarPagamento(pagamentoMostrado->Id, "Erro", pagamentoMostrado); }),
        sPagamentoMudou.TextoQt()
            .arg(QString::number(pagamentoMostrado->Id), QStringLiteral("5,00"),
                 QStringLiteral("20/12/2026"))
            .toStdString());
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
    EXPECT_EQ(copiaB.Nota(mostrada.Id)->Pago, 1200);
}

// --- Another copy of the program ------------------------------------------------------

TEST(OutraCopia, AbertaNoMesmoProcessoImpedeARestauracao) {
    TPastaRegistro pasta;
    TPastaTemporaria pendrive;
    const std::string copia = pendrive.Caminho("copia1.db");
    TRegistroSqlite copiaA(pasta.Caminho);
    RegistroComCopia(copiaA, copia);
    copiaA.Registrar(Avulsa(NotaDe("12", "CAIO DIAS", "", 900)));
    const std::string aberta =
        sErroRestaurarNoRegistro.TextoQt()
            .arg(QString::fromStdString(copia), QString::fromStdString(pasta.Caminho))
            .toStdString() +
        ": " + sMotivoOutraCopiaAberta.Texto();
    {
        TRegistroSqlite copiaB(pasta.Caminho);
        EXPECT_EQ(copiaB.Listar({}, 0, 10).size(), 3U); // the list of B's window
        const std::vector<std::string> antes = Retrato(pasta.Pasta);
        EXPECT_EQ(ErroDe([&] { copiaA.Restaurar(copia); }), aberta);
        EXPECT_EQ(Retrato(pasta.Pasta), antes);
        // Both go on working.
        EXPECT_EQ(copiaA.Totais({}).Mostradas.Quantidade, 3);
        copiaB.Registrar(Avulsa(NotaDe("13", "DAVI REIS", "", 800)));
        EXPECT_EQ(copiaA.Totais({}).Mostradas.Quantidade, 4);
        // The other copy cannot restore either while the first is open.
        EXPECT_EQ(ErroDe([&] { copiaB.Restaurar(copia); }), aberta);
    }
    // Once B is closed, A restores.
    copiaA.Restaurar(copia);
    EXPECT_EQ(copiaA.Totais({}).Mostradas.Quantidade, 2);
}

// A child process plays the other copy of the program: it opens the register,
// reads its list and stays open until told.
TEST(OutraCopia, EmOutroProcessoImpedeARestauracao) {
    TPastaRegistro pasta;
    TPastaTemporaria pendrive;
    const std::string copia = pendrive.Caminho("copia1.db");
    {
        TRegistroSqlite registro(pasta.Caminho);
        RegistroComCopia(registro, copia);
    }
    int pronto[2];
    int solta[2];
    ASSERT_EQ(::pipe(pronto), 0);
    ASSERT_EQ(::pipe(solta), 0);
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(pronto[0]);
        ::close(solta[1]);
        bool leu = false;
        {
            TRegistroSqlite outra(pasta.Caminho);
            leu = outra.Listar({}, 0, 10).size() == 2;
            char c = 'x';
            (void)!::write(pronto[1], &c, 1);
            (void)!::read(solta[0], &c, 1);
        }
        ::_exit(leu ? 0 : 1);
    }
    ::close(pronto[1]);
    ::close(solta[0]);
    char c = 0;
    ASSERT_EQ(::read(pronto[0], &c, 1), 1);
    TRegistroSqlite registro(pasta.Caminho);
    registro.Registrar(Avulsa(NotaDe("12", "CAIO DIAS", "", 900)));
    const std::vector<std::string> antes = Retrato(pasta.Pasta);
    EXPECT_EQ(ErroDe([&] { registro.Restaurar(copia); }),
              sErroRestaurarNoRegistro.TextoQt()
                      .arg(QString::fromStdString(copia), QString::fromStdString(pasta.Caminho))
                      .toStdString() +
                  ": " + sMotivoOutraCopiaAberta.Texto());
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
    ASSERT_EQ(::write(solta[1], "x", 1), 1);
    int status = 0;
    ::waitpid(filho, &status, 0);
    ::close(pronto[0]);
    ::close(solta[1]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The other copy is gone: the restore goes through.
    registro.Restaurar(copia);
    EXPECT_EQ(registro.Totais({}).Mostradas.Quantidade, 2);
}

} // namespace
