// What the register records of each kind of print job, the customers it
// keeps, and the lists, searches and totals the window shows, on real files
// with a fixed clock.
#include "nota/uCarne.h"
#include "platform/core/uRelogio.h"
#include "registro/uBusca.h"
#include "registro/uRegistroSqlite.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/registro/uRegistroTeste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Exercises the register of printed notes through its public calls and, where the stored form
// matters, through raw SQL on the same file. A test that needs a register makes a temporary
// folder, opens a TRegistroSqlite on the path in it, and hands over jobs built by helpers such as
// Avulsa, NotaDe and TrabalhoCarne. It then checks what comes back from Nota, Listar, Totais,
// Clientes or ParaCada. TRelogioFixo objects set the time the register sees while they are in
// scope, so printing moments, overdue status and late charges come out the same on every run. The
// Lista fixture holds one known set of notes, which the filter and ordering tables share, so
// changing a note there changes the expected values in both.
const QDateTime kMomento(QDate(2026, 12, 1), QTime(9, 30, 15));

// --- What a job records -------------------------------------------------------

TEST(Registro, SemNotaGravadaNaoHaArquivoNemNotas) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_TRUE(registro.Listar({}, 0, 100).empty());
    EXPECT_EQ(registro.Totais({}), TTotaisNotas{});
    EXPECT_TRUE(registro.Clientes("ang", 10).empty());
    EXPECT_FALSE(registro.Nota(1));
    // Registrar is a writing call, yet a job without notes gives back no ids and must not create
    // the register either, which the check of the folder below also covers.
    EXPECT_TRUE(registro.Registrar({}).empty());
    // Reading a register that is not there makes no file.
    EXPECT_TRUE(pasta.Pasta.Nomes().empty());
}

TEST(Registro, NotaAvulsaGravaTudoComoImpresso) {
    TPastaRegistro pasta;
    // The job carries no printing moment of its own, so the register takes it from this clock;
    // ImpressaEm and impresso_em below can then be compared to the second.
    const TRelogioFixo relogio(kMomento);
    const TDadosNota nota = NotaExemplo();
    TRegistroSqlite registro(pasta.Caminho);
    const std::vector<int64_t> ids = registro.Registrar(Avulsa(nota, "Quiravel-PDF"));
    ASSERT_EQ(ids.size(), 1U);

    const std::optional<TNotaRegistrada> lida = registro.Nota(ids[0]);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Id, ids[0]);
    EXPECT_EQ(lida->Dados.Numero, "123");
    EXPECT_EQ(lida->Dados.DataEmissao, QDate(2026, 12, 1));
    EXPECT_EQ(lida->Dados.DataVencimento, QDate(2026, 12, 14));
    EXPECT_EQ(lida->Dados.Centavos, 150000);
    // The amount in words is kept as printed, closing asterisks included, next to the amount in
    // centavos.
    EXPECT_EQ(lida->ValorExtenso, "UM MIL E QUINHENTOS REAIS***");
    EXPECT_EQ(lida->Dados.CredorNome, "José da Conceição");
    EXPECT_EQ(lida->Dados.CredorCpfCnpj, "52998224725");
    EXPECT_EQ(lida->Dados.PracaPagamento, "São Paulo - SP");
    EXPECT_EQ(lida->Dados.EmitenteNome, "Ângela Müller");
    EXPECT_EQ(lida->Dados.EmitenteCpfCnpj, "11222333000181");
    EXPECT_EQ(lida->Dados.EmitenteEndereco, "Rua das Acácias, 45 - Jardim Paulistano");
    // Zero of zero marks a note that belongs to no carnê. On disk the installment is NULL, as the
    // query further down shows, and reading turns it back into 0.
    EXPECT_EQ(lida->Parcela, 0);
    EXPECT_EQ(lida->Parcelas, 0);
    EXPECT_EQ(lida->ImpressaEm, kMomento);
    EXPECT_EQ(lida->Impressora, "Quiravel-PDF");
    EXPECT_EQ(lida->SegundasVias, 0);

    // On disk: ISO dates, integer centavos, the moment in local time, a
    // register of this program at this version.
    EXPECT_EQ(Consultar(pasta.Caminho,
                        QStringLiteral("SELECT n.emissao, n.vencimento, typeof(n.centavos), "
                                       "n.centavos, t.impresso_em, n.parcela FROM notas n "
                                       "JOIN trabalhos t ON t.id = n.trabalho_id")),
              (TLinhas{{"2026-12-01", "2026-12-14", "integer", "150000", "2026-12-01T09:30:15",
                        "NULL"}}));
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("PRAGMA user_version")),
              std::to_string(VersaoRegistro));
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("PRAGMA application_id")),
              std::to_string(IdAplicacaoRegistro));
    // SQLite keeps WAL mode in the database file itself, so reading "delete" here shows that the
    // register was not switched to it.
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("PRAGMA journal_mode")), "delete");
}

TEST(Registro, DatasEmBrancoFicamEmBranco) {
    TPastaRegistro pasta;
    TDadosNota nota = NotaExemplo();
    nota.DataEmissao.reset();
    nota.DataVencimento.reset();
    TRegistroSqlite registro(pasta.Caminho);
    // Registrar returns the ids in the order of the job's notes. Using at(0) makes a job that
    // recorded nothing fail this test with an exception rather than read past the end.
    const int64_t id = registro.Registrar(Avulsa(nota)).at(0);
    const std::optional<TNotaRegistrada> lida = registro.Nota(id);
    ASSERT_TRUE(lida);
    EXPECT_FALSE(lida->Dados.DataEmissao);
    EXPECT_FALSE(lida->Dados.DataVencimento);
    // A missing date must be stored as NULL, not as an empty string: the lists put blank due dates
    // last and never count them as overdue.
    EXPECT_EQ(ConsultarValor(pasta.Caminho,
                             QStringLiteral("SELECT count(*) FROM notas WHERE emissao IS NULL "
                                            "AND vencimento IS NULL")),
              "1");
    // Payable on demand: never overdue.
    EXPECT_EQ(SituacaoNota(*lida, QDate(2999, 1, 1)), TSituacao::EmAberto);
}

TEST(Registro, CarneGravaCadaParcelaNumeradaNumTrabalho) {
    TPastaRegistro pasta;
    const TRelogioFixo relogio(kMomento);
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 3;
    // Three installments split 150000 centavos into 50000 each, due on 14 December, 14 January and
    // 14 February, and numbered 123-1/3 to 123-3/3.
    const std::vector<TDadosNota> notas = NotasCarne(NotaExemplo(), opcoes);
    TRegistroSqlite registro(pasta.Caminho);
    const std::vector<int64_t> ids = registro.Registrar(TrabalhoCarne(notas, "Loja"));
    ASSERT_EQ(ids.size(), 3U);

    const std::vector<TNotaRegistrada> lista = registro.Listar({}, 0, 100);
    ASSERT_EQ(lista.size(), 3U);
    // The notes of one job are listed by installment, not newest first, so position k - 1 holds
    // installment k and matches the id returned at that position.
    for (int k = 1; k <= 3; ++k) {
        const TNotaRegistrada& nota = lista[static_cast<std::size_t>(k - 1)];
        SCOPED_TRACE(k);
        EXPECT_EQ(nota.Id, ids[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(nota.Dados.Numero, NumeroParcela("123", k, 3));
        EXPECT_EQ(nota.Parcela, k);
        EXPECT_EQ(nota.Parcelas, 3);
        EXPECT_EQ(nota.Dados.DataVencimento, QDate(2026, 12, 14).addMonths(k - 1));
        EXPECT_EQ(nota.Dados.Centavos, 50000);
        EXPECT_EQ(nota.ImpressaEm, kMomento);
        EXPECT_EQ(nota.Impressora, "Loja");
    }
    EXPECT_EQ(lista[0].ValorExtenso, "QUINHENTOS REAIS***");
    // Three notes share one row in trabalhos and, having the same issuer, one in clientes.
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("SELECT count(*) FROM trabalhos")), "1");
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("SELECT count(*) FROM clientes")), "1");
}

// A job with a key is recorded once under it, however often and by whichever
// copy of the program it is handed over, with the moment it printed; the
// same job without a key is recorded each time.
TEST(Registro, TrabalhoComChaveGravadoUmaVez) {
    TPastaRegistro pasta;
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 3;
    TTrabalhoImpresso carne = TrabalhoCarne(NotasCarne(NotaExemplo(), opcoes), "Loja");
    carne.Chave = NovaChaveTrabalho();
    // Set later than the fixed clock, 18:45:10 against 09:30:15, so that the check on ImpressaEm
    // can tell the job's own moment from the time of recording.
    carne.ImpressoEm = QDateTime(QDate(2026, 12, 1), QTime(18, 45, 10));
    const TRelogioFixo relogio(kMomento);
    TRegistroSqlite registro(pasta.Caminho);
    const std::vector<int64_t> ids = registro.Registrar(carne);
    ASSERT_EQ(ids.size(), 3U);
    // A second object on the same file stands for another running copy of the program. The key has
    // to be looked up in the file, not in the memory of one object, for it to get the first
    // recording's ids back.
    TRegistroSqlite outraCopia(pasta.Caminho);
    EXPECT_EQ(outraCopia.Registrar(carne), ids);
    EXPECT_EQ(registro.Registrar(carne), ids);
    const std::vector<TNotaRegistrada> lista = registro.Listar({}, 0, 100);
    ASSERT_EQ(lista.size(), 3U);
    EXPECT_EQ(lista[0].ImpressaEm, *carne.ImpressoEm) << "when it printed, not when recorded";
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("SELECT chave FROM trabalhos")),
              carne.Chave);

    // Without a key nothing ties the two calls together, so each adds three more notes: 3 + 3 + 3
    // = 9.
    TTrabalhoImpresso semChave = carne;
    semChave.Chave.clear();
    semChave.ImpressoEm.reset();
    registro.Registrar(semChave);
    registro.Registrar(semChave);
    EXPECT_EQ(registro.Listar({}, 0, 100).size(), 9U);
    // The keyless job has no moment of its own and takes the clock's 09:30:15. It heads the list
    // although the keyed job printed at 18:45:10: among these notes of equal issue date, the last
    // recorded comes first, whatever its printing time.
    EXPECT_EQ(registro.Listar({}, 0, 1).at(0).ImpressaEm, kMomento);

    const std::string chave = NovaChaveTrabalho();
    EXPECT_TRUE(ChaveTrabalhoValida(chave)) << chave;
    EXPECT_NE(chave, NovaChaveTrabalho());
    // Each of these breaks the form of a key in one way: empty, too short, capital letters among
    // the hex digits, and a final g, which is no hex digit.
    for (const char* invalida :
         {"", "0123", "0123456789ABCDEF0123456789abcdef", "0123456789abcdef0123456789abcdeg"}) {
        EXPECT_FALSE(ChaveTrabalhoValida(invalida)) << invalida;
    }
}

// A register read while its file was read-only records through the same
// object once the file can be written.
TEST(Registro, SomenteLeituraEDepoisGravavelNoMesmoObjeto) {
    TPastaRegistro pasta;
    // The temporary object writes the first note and is destroyed at the end of the statement, so
    // the object under test meets a file it did not create.
    TRegistroSqlite(pasta.Caminho).Registrar(Avulsa(NotaDe("1", "Ana", "", 1000)));
    TRegistroSqlite registro(pasta.Caminho);
    {
        // Permission bits do not stop a privileged user from writing, so the privilege is dropped
        // before the mode changes. The block ends in reverse order: the file gets its mode back
        // first, then the privilege returns.
        const TSemPrivilegioArquivos semPrivilegio;
        const TModoTemporario somenteLeitura(pasta.Caminho, 0444);
        // The first read makes the object open the file while it is read-only. The failed write
        // after it must not spoil reading, and the object must not stay read-only once the block
        // ends.
        EXPECT_EQ(registro.Listar({}, 0, 10).size(), 1U);
        EXPECT_THROW(registro.Registrar(Avulsa(NotaDe("2", "Ana", "", 1000))), ERegistro);
        EXPECT_EQ(registro.Listar({}, 0, 10).size(), 1U);
    }
    registro.Registrar(Avulsa(NotaDe("2", "Ana", "", 1000)));
    EXPECT_EQ(Numeros(registro.Listar({}, 0, 10)), (std::vector<std::string>{"2", "1"}));
}

// Only some pages of a carnê printed: the notes on them, each with its own
// place in the carnê.
TEST(Registro, CarneEmPartePaginasEscolhidas) {
    TPastaRegistro pasta;
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 5;
    const std::vector<TDadosNota> notas = NotasCarne(NotaExemplo(), opcoes);
    TRegistroSqlite registro(pasta.Caminho);
    // Page 2 of two notes a page: installments 3 and 4.
    registro.Registrar(TrabalhoCarne(notas, "Loja", [](int k) { return (k - 1) / 2 + 1 == 2; }));
    // The installment and the count come from the whole carnê, not from the position in the job:
    // the first note recorded is 3 of 5. Each is worth 150000 / 5 = 30000, hence the 60000 in the
    // totals.
    const std::vector<TNotaRegistrada> lista = registro.Listar({}, 0, 100);
    ASSERT_EQ(lista.size(), 2U);
    EXPECT_EQ(lista[0].Dados.Numero, "123-3/5");
    EXPECT_EQ(lista[0].Parcela, 3);
    EXPECT_EQ(lista[0].Parcelas, 5);
    EXPECT_EQ(lista[1].Dados.Numero, "123-4/5");
    EXPECT_EQ(lista[1].Parcela, 4);
    EXPECT_EQ(registro.Totais({}).Mostradas, (TTotal{2, 60000, 60000}));
}

TEST(Registro, SegundaViaContaParaAOriginalSemVirarOutraNota) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    int64_t id = 0;
    {
        // The clocks are set in separate blocks so that the original and its copies have different
        // moments, 1 and 11 December, and a copy that overwrote the original's moment would show.
        const TRelogioFixo relogio(kMomento);
        id = registro.Registrar(Avulsa(NotaExemplo(), "Loja")).at(0);
    }
    const QDateTime depois = kMomento.addDays(10);
    {
        const TRelogioFixo relogio(depois);
        // The destination of a copy may be a printer or the path of a PDF; either is stored as
        // given in the impressora of the copy's own job.
        registro.RegistrarSegundaVia(id, "/home/ana/2via.pdf");
        registro.RegistrarSegundaVia(id, "Loja");
    }
    const std::vector<TNotaRegistrada> lista = registro.Listar({}, 0, 100);
    ASSERT_EQ(lista.size(), 1U);
    EXPECT_EQ(lista[0].SegundasVias, 2);
    EXPECT_EQ(lista[0].ImpressaEm, kMomento); // the original's
    EXPECT_EQ(registro.Totais({}).Mostradas, (TTotal{1, 150000, 150000}));
    // Each second copy has a job row of its own, linked through segundas_vias, which is how it
    // keeps its moment and destination without adding a note to the lists or totals.
    EXPECT_EQ(Consultar(pasta.Caminho,
                        QStringLiteral("SELECT v.nota_id, t.impresso_em, t.impressora FROM "
                                       "segundas_vias v JOIN trabalhos t ON t.id = v.trabalho_id "
                                       "ORDER BY v.id")),
              (TLinhas{{std::to_string(id), "2026-12-11T09:30:15", "/home/ana/2via.pdf"},
                       {std::to_string(id), "2026-12-11T09:30:15", "Loja"}}));
}

TEST(Registro, SegundaViaDeNotaInexistenteDizPorqueENadaGrava) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    // The same message is expected whether the register does not exist yet or exists without that
    // id, so the missing file is not reported as a different failure.
    const std::string esperado =
        MensagemRegistro(sErroGravarRegistro, pasta.Caminho, &sMotivoNotaInexistente);
    EXPECT_EQ(ErroDe([&] { registro.RegistrarSegundaVia(1, "Loja"); }), esperado);
    EXPECT_TRUE(pasta.Pasta.Nomes().empty()) << "no register made for nothing";
    const int64_t id = registro.Registrar(Avulsa(NotaExemplo())).at(0);
    EXPECT_EQ(ErroDe([&] { registro.RegistrarSegundaVia(id + 1, "Loja"); }), esperado);
    // The failed copy must leave no job behind: the only row in trabalhos is that of the note
    // recorded just above.
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("SELECT count(*) FROM trabalhos")), "1");
}

// --- Customers ----------------------------------------------------------------

TDadosNota NotaDeCliente(const std::string& nome, const std::string& documento,
                         const std::string& endereco) {
    TDadosNota nota = NotaExemplo();
    nota.EmitenteNome = nome;
    nota.EmitenteCpfCnpj = documento;
    nota.EmitenteEndereco = endereco;
    return nota;
}

TEST(Clientes, UmPorCpfCnpjComOUltimoEndereco) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    // The same CPF typed with and without its punctuation, then a blank
    // address, which keeps the one known.
    registro.Registrar(Avulsa(NotaDeCliente("Maria Souza", "529.982.247-25", "Rua Um, 1")));
    registro.Registrar(Avulsa(NotaDeCliente("MARIA SOUZA", "52998224725", "Rua Dois, 2")));
    registro.Registrar(Avulsa(NotaDeCliente("Maria de Souza", "52998224725", "  ")));
    // An alphanumeric CNPJ, in lower case and masked.
    registro.Registrar(Avulsa(NotaDeCliente("Mercado Sol", "12.abc.345/01de-35", "Av. A")));
    registro.Registrar(Avulsa(NotaDeCliente("Mercado Sol Ltda", "12ABC34501DE35", "Av. B")));
    // The document, stripped of punctuation and put in capitals, is what identifies a customer:
    // 12.abc.345/01de-35 and 12ABC34501DE35 are one. The name is always the last one printed,
    // while the address is the last that was not blank, so Maria keeps Rua Dois, 2.
    EXPECT_EQ(registro.Clientes("m", 10),
              (std::vector<TCliente>{{"Maria de Souza", "52998224725", "Rua Dois, 2"},
                                     {"Mercado Sol Ltda", "12ABC34501DE35", "Av. B"}}));
}

TEST(Clientes, SemDocumentoUmPorNomeSemCaixaNemAcentos) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    // The two spaces are deliberate: runs of blanks, case and accents are all ignored when names
    // are compared, so this and the next note belong to one customer.
    registro.Registrar(Avulsa(NotaDeCliente("João  da Silva", "", "Rua Um")));
    registro.Registrar(Avulsa(NotaDeCliente("JOAO DA SILVA", "", "Rua Dois")));
    // The same name with a document is a customer of its own.
    registro.Registrar(Avulsa(NotaDeCliente("João da Silva", "111.444.777-35", "Rua Três")));
    // Neither name nor document: a note, but no customer.
    registro.Registrar(Avulsa(NotaDeCliente("", "", "Rua Quatro")));
    // With equal names, the customer without a document is listed before the one with it.
    EXPECT_EQ(registro.Clientes("joão", 10),
              (std::vector<TCliente>{{"JOAO DA SILVA", "", "Rua Dois"},
                                     {"João da Silva", "111.444.777-35", "Rua Três"}}));
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("SELECT count(*) FROM clientes")), "2");
    // The note with neither name nor document still counts, so four notes stand against two
    // customers.
    EXPECT_EQ(registro.Totais({}).Mostradas.Quantidade, 4);
}

TEST(Clientes, SugestoesPeloComecoDoNome) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    for (const char* nome : {"Ângela Müller", "Angelo Reis", "Ana Lima", "Zé Angélico"}) {
        registro.Registrar(Avulsa(NotaDeCliente(nome, "", "")));
    }
    // Keeps only the names, in the order the register suggests them; the limit defaults to more
    // than the four customers recorded here.
    const auto nomes = [&](const std::string& inicio, int limite = 10) {
        std::vector<std::string> resultado;
        for (const TCliente& cliente : registro.Clientes(inicio, limite)) {
            resultado.push_back(cliente.Nome);
        }
        return resultado;
    };
    EXPECT_EQ(nomes("ang"), (std::vector<std::string>{"Ângela Müller", "Angelo Reis"}));
    EXPECT_EQ(nomes("ÂNGELA"), (std::vector<std::string>{"Ângela Müller"}));
    // The limit cuts after sorting by the name without case or accents: Ana Lima, Ângela Müller,
    // Angelo Reis, of which the last is dropped.
    EXPECT_EQ(nomes("an", 2), (std::vector<std::string>{"Ana Lima", "Ângela Müller"}));
    EXPECT_TRUE(nomes("gel").empty()) << "the start of the name, not a part";
    // Blank text suggests nobody, unlike a blank search in the lists, which finds every note.
    EXPECT_TRUE(nomes("   ").empty());
    EXPECT_TRUE(nomes("%").empty());
}

// --- Lists, search and totals ----------------------------------------------------

// A register of known notes, today 10/03/2026: each note's number tells its
// issuer and due date.
class Lista : public ::testing::Test {
protected:
    void SetUp() override {
        // Covers the clock held by the fixture until SetUp returns, so the notes are printed on 1
        // March and read on 10 March. As every job gets the same moment, only the order of
        // recording can tell which is newer.
        const TRelogioFixo relogio(QDate(2026, 3, 1));
        const auto gravar = [&](TDadosNota nota) {
            registro.Registrar(Avulsa(nota));
        };
        // The notes overlap on purpose. 001 and 010 share a CPF but differ in case, accents and
        // punctuation, "silva" is also part of Silvana, and due dates fall on the day before, the
        // day itself and the day after the fixture's today.
        gravar(NotaDe("001", "João da Silva", "529.982.247-25", 10000, QDate(2026, 3, 9)));
        gravar(NotaDe("002", "Maria Souza", "111.444.777-35", 20000, QDate(2026, 3, 10)));
        gravar(NotaDe("003", "Silvana Prado", "11.222.333/0001-81", 30000, QDate(2026, 3, 11)));
        gravar(NotaDe("010", "JOAO DA SILVA", "52998224725", 40000, std::nullopt));
        gravar(NotaDe("A-7", "Comércio Ávila", "", 50000, QDate(2025, 1, 31)));
        TOpcoesCarne opcoes;
        opcoes.Parcelas = 2;
        // Splits 60000 into two notes of 30000 due on 10 February and 10 March, so one carnê has
        // an overdue installment and one that falls due today.
        registro.Registrar(TrabalhoCarne(
            NotasCarne(NotaDe("020", "Pedro Alves", "", 60000, QDate(2026, 2, 10)), opcoes),
            "PDF"));
    }

    // The order of these members matters: registro is built from the folder's path, and is
    // destroyed before the folder, so the file is closed by the time its folder goes.
    TPastaRegistro pasta;
    TRegistroSqlite registro{pasta.Caminho};
    // Built before SetUp runs and kept until the test ends, so every list and total in these tests
    // counts from 10 March.
    TRelogioFixo hoje{QDate(2026, 3, 10)};
};

TEST_F(Lista, MaisNovaPrimeiroCarneNaOrdemDasParcelas) {
    EXPECT_EQ(Numeros(registro.Listar({}, 0, 100)),
              (std::vector<std::string>{"020-1/2", "020-2/2", "A-7", "010", "003", "002", "001"}));
    // Ascending order reverses the jobs but not the installments inside a carnê, so this is not
    // the plain reverse of the list above.
    TFiltroNotas antigas;
    antigas.Decrescente = false;
    EXPECT_EQ(Numeros(registro.Listar(antigas, 0, 100)),
              (std::vector<std::string>{"001", "002", "003", "010", "A-7", "020-1/2", "020-2/2"}));
    // Pages of the same list.
    EXPECT_EQ(Numeros(registro.Listar({}, 2, 3)), (std::vector<std::string>{"A-7", "010", "003"}));
    EXPECT_EQ(Numeros(registro.Listar({}, 6, 3)), (std::vector<std::string>{"001"}));
    EXPECT_TRUE(registro.Listar({}, 7, 3).empty());
    EXPECT_TRUE(registro.Listar({}, 0, 0).empty());
    // And all of it, in the same order.
    std::vector<std::string> todas;
    // ParaCada takes no page limits and hands over the notes one at a time; it must agree with
    // Listar so that an export matches what the window shows.
    registro.ParaCada({}, [&](const TNotaRegistrada& nota) { todas.push_back(nota.Dados.Numero); });
    EXPECT_EQ(todas, Numeros(registro.Listar({}, 0, 100)));
}

struct TCasoFiltro {
    std::string Nome;
    TFiltroNotas Filtro;
    std::vector<std::string> Numeros; // in the list's order
    // The first total covers the notes the filter lists, and the second only those of them that
    // are overdue. Each begins with the number of notes, followed by amounts in centavos.
    TTotaisNotas Totais;
};

// The fixture is set up afresh for each case, so no case sees changes made by another.
class Filtros : public Lista, public ::testing::WithParamInterface<TCasoFiltro> {};

TEST_P(Filtros, MostramEContamOQueFiltram) {
    const TCasoFiltro& caso = GetParam();
    // The list and the totals are asked separately with the same filter; checking both catches a
    // condition changed for one and not for the other.
    EXPECT_EQ(Numeros(registro.Listar(caso.Filtro, 0, 100)), caso.Numeros);
    EXPECT_EQ(registro.Totais(caso.Filtro), caso.Totais);
}

// Keeps the filter's default order, which is newest first, so the expected numbers in the table
// depend only on text and status.
TFiltroNotas Texto(const std::string& texto, TFiltroSituacao situacao = TFiltroSituacao::Todas) {
    TFiltroNotas filtro;
    filtro.Texto = texto;
    filtro.Situacao = situacao;
    return filtro;
}

// Today 10/03/2026: 001 (09/03) and A-7 and 020-1/2 are overdue; 002 falls
// due today, 003 tomorrow, 010 has no due date.
const TCasoFiltro casosFiltro[] = {
    {"Todas",
     {},
     {"020-1/2", "020-2/2", "A-7", "010", "003", "002", "001"},
     {{7, 210000, 210000}, {3, 90000, 90000}}},
    {"Vencidas",
     Texto("", TFiltroSituacao::Vencidas),
     {"020-1/2", "A-7", "001"},
     {{3, 90000, 90000}, {3, 90000, 90000}}},
    {"EmAberto_vence_hoje_ou_sem_vencimento",
     Texto("", TFiltroSituacao::EmAberto),
     {"020-2/2", "010", "003", "002"},
     {{4, 120000, 120000}, {0, 0, 0}}},
    {"Nome_em_parte_sem_caixa_nem_acento",
     Texto("silva"),
     {"010", "003", "001"},
     {{3, 80000, 80000}, {1, 10000, 10000}}},
    {"Nome_com_acento", Texto("JOÃO"), {"010", "001"}, {{2, 50000, 50000}, {1, 10000, 10000}}},
    {"Nome_e_situacao",
     Texto("silva", TFiltroSituacao::EmAberto),
     {"010", "003"},
     {{2, 70000, 70000}, {0, 0, 0}}},
    {"Acento_na_busca_e_na_nota", Texto("ávila"), {"A-7"}, {{1, 50000, 50000}, {1, 50000, 50000}}},
    {"Cpf_com_pontuacao",
     Texto("529.982.247-25"),
     {"010", "001"},
     {{2, 50000, 50000}, {1, 10000, 10000}}},
    {"Cpf_sem_pontuacao",
     Texto("52998224725"),
     {"010", "001"},
     {{2, 50000, 50000}, {1, 10000, 10000}}},
    {"Cnpj_em_parte", Texto("222.333/0001"), {"003"}, {{1, 30000, 30000}, {0, 0, 0}}},
    {"Cnpj_digitos_do_meio", Texto("2223330001"), {"003"}, {{1, 30000, 30000}, {0, 0, 0}}},
    {"Numero_pelo_comeco",
     Texto("00"),
     {"003", "002", "001"},
     {{3, 60000, 60000}, {1, 10000, 10000}}},
    // 003 is found by its number and by its CNPJ, and counts once.
    {"Numero_e_em_aberto",
     Texto("00", TFiltroSituacao::EmAberto),
     {"003", "002"},
     {{2, 50000, 50000}, {0, 0, 0}}},
    {"Numero_e_vencidas",
     Texto("00", TFiltroSituacao::Vencidas),
     {"001"},
     {{1, 10000, 10000}, {1, 10000, 10000}}},
    {"Numero_de_carne", Texto("020-2"), {"020-2/2"}, {{1, 30000, 30000}, {0, 0, 0}}},
    {"Numero_com_letra_sem_caixa", Texto("a-"), {"A-7"}, {{1, 50000, 50000}, {1, 50000, 50000}}},
    {"Numero_nao_no_meio", Texto("10"), {}, {}},
    {"Brancos_em_volta", Texto("  maria  "), {"002"}, {{1, 20000, 20000}, {0, 0, 0}}},
    {"Nada", Texto("zzz"), {}, {}},
    {"So_brancos_e_tudo",
     Texto("   "),
     {"020-1/2", "020-2/2", "A-7", "010", "003", "002", "001"},
     {{7, 210000, 210000}, {3, 90000, 90000}}},
};
// For example, "silva" finds 001, 003 and 010, worth 10000 + 30000 + 40000 = 80000, of which only
// 001 is overdue. Names and documents match anywhere, but numbers only from their start: "00"
// finds 001, 002 and 003, while "10" does not find 010.
INSTANTIATE_TEST_SUITE_P(Casos, Filtros, testing::ValuesIn(casosFiltro), NomeDoCaso());

struct TCasoOrdem {
    std::string Nome;
    TColunaNotas Coluna;
    bool Decrescente;
    std::vector<std::string> Numeros;
};

class Ordens : public Lista, public ::testing::WithParamInterface<TCasoOrdem> {};

// No text or status is set, so the seven notes are always listed and only their order can differ
// between cases.
TEST_P(Ordens, OrdenamPorCadaColuna) {
    const TCasoOrdem& caso = GetParam();
    TFiltroNotas filtro;
    filtro.Ordem = caso.Coluna;
    filtro.Decrescente = caso.Decrescente;
    EXPECT_EQ(Numeros(registro.Listar(filtro, 0, 100)), caso.Numeros);
}

// Ties go to the newest note in either direction: 020-2/2 comes before 002 both ways, though they
// share a due date. Documents compare as text without punctuation, not as numbers, so the CPF
// starting with 5 ranks above the CNPJ starting with 1 although it has fewer digits, and blank
// ones come last in descending order.
const TCasoOrdem casosOrdem[] = {
    {"Numero",
     TColunaNotas::Numero,
     false,
     {"001", "002", "003", "010", "020-1/2", "020-2/2", "A-7"}},
    // By name without case or accents; equal names newest first.
    {"Emitente",
     TColunaNotas::Emitente,
     false,
     {"A-7", "010", "001", "002", "020-1/2", "020-2/2", "003"}},
    {"CpfCnpj_sem_pontuacao",
     TColunaNotas::CpfCnpj,
     true,
     {"010", "001", "003", "002", "020-1/2", "020-2/2", "A-7"}},
    // A blank due date last either way; 020-2/2 and 002 fall due the same day.
    {"Vencimento",
     TColunaNotas::Vencimento,
     false,
     {"A-7", "020-1/2", "001", "020-2/2", "002", "003", "010"}},
    {"Vencimento_decrescente",
     TColunaNotas::Vencimento,
     true,
     {"003", "020-2/2", "002", "001", "020-1/2", "A-7", "010"}},
    {"Valor", TColunaNotas::Valor, true, {"A-7", "010", "020-1/2", "020-2/2", "003", "002", "001"}},
    {"Situacao_vencidas_primeiro",
     TColunaNotas::Situacao,
     true,
     {"020-1/2", "A-7", "001", "020-2/2", "010", "003", "002"}},
    {"Emissao_igual_mais_nova_primeiro",
     TColunaNotas::Emissao,
     false,
     {"020-1/2", "020-2/2", "A-7", "010", "003", "002", "001"}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Ordens, testing::ValuesIn(casosOrdem), NomeDoCaso());

struct TCasoChaveNumero {
    std::string Nome;
    std::string Numero;
    std::string Chave;
};

class ChavesNumero : public ::testing::TestWithParam<TCasoChaveNumero> {};

// The key is a text whose plain character order is the order wanted for the numbers, which is what
// allows sorting by it without parsing the number again.
TEST_P(ChavesNumero, CadaNumeroPeloSeuValor) {
    EXPECT_EQ(ChaveOrdemNumero(GetParam().Numero), GetParam().Chave);
}

// Each run of digits loses its leading zeros and gets its length in front, in two digits or one
// after a zero: 100 becomes 03100 and 007 becomes 017. A longer run then always sorts after a
// shorter one, so 012 (2) comes before 0210 (10). A run of zeros keeps one, and other characters
// pass unchanged.
const TCasoChaveNumero casosChaveNumero[] = {
    {"Simples", "100", "03100"},
    {"Parcela", "100-2/12", "03100-012/0212"},
    {"Parcela_de_dois_digitos", "100-10/12", "03100-0210/0212"},
    {"Zeros_a_esquerda", "007", "017"},
    {"So_zeros", "000", "010"},
    {"Zero", "0", "010"},
    {"Letras", "ABC", "ABC"},
    {"Letras_e_digitos", "A-05B", "A-015B"},
    {"Acentos_ficam", "Nº 3", "Nº 013"},
    {"Vazio", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Casos, ChavesNumero, testing::ValuesIn(casosChaveNumero), NomeDoCaso());

// The list by Nº: numbers by their values, with and without leading zeros,
// a carnê's installments by k, numbers without digits after those with them;
// the other way round in descending order. The same order in the CSV.
TEST(OrdemNumero, PeloValorDoNumeroEDaParcela) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    // The last number has twenty digits, more than a 64-bit integer holds, so an order based on
    // converting to integers would fail here. In the key its length, 20, is enough to place it
    // after 1000.
    const std::vector<std::string> impressos{
        "100-10/12", "9",    "100-2/12", "ABC",  "010", "0100-1/12", "10",
        "2",         "A-10", "A-9",      "1000", "00",  "100-1/2",   "99999999999999999999"};
    for (const std::string& numero : impressos) {
        registro.Registrar(Avulsa(NotaDe(numero, "ANA", "", 100)));
    }
    // 010 and 10 have the same key, 0210, and are told apart by their text as printed. 100-1/2
    // comes before 0100-1/12 because the count of installments, 2 against 12, decides once number
    // and installment are equal.
    const std::vector<std::string> crescente{"00",
                                             "2",
                                             "9",
                                             "010",
                                             "10",
                                             "100-1/2",
                                             "0100-1/12",
                                             "100-2/12",
                                             "100-10/12",
                                             "1000",
                                             "99999999999999999999",
                                             "A-9",
                                             "A-10",
                                             "ABC"};
    TFiltroNotas filtro;
    filtro.Ordem = TColunaNotas::Numero;
    filtro.Decrescente = false;
    EXPECT_EQ(Numeros(registro.Listar(filtro, 0, 100)), crescente);
    // Page by page, the same.
    std::vector<std::string> paginas;
    // Pages of four start at 0, 4, 8 and 12, the last holding two notes. The order must leave no
    // ties open, or a note could appear on two pages or on none.
    for (int inicio = 0; inicio < 14; inicio += 4) {
        for (const std::string& n : Numeros(registro.Listar(filtro, inicio, 4))) {
            paginas.push_back(n);
        }
    }
    EXPECT_EQ(paginas, crescente);
    filtro.Decrescente = true;
    // Here descending is the exact reverse, equal keys included, because the printed text that
    // separates 010 from 10 is reversed too.
    EXPECT_EQ(Numeros(registro.Listar(filtro, 0, 100)),
              std::vector<std::string>(crescente.rbegin(), crescente.rend()));
    // A search that finds few, sorted the same way.
    filtro.Texto = "100";
    filtro.Decrescente = false;
    EXPECT_EQ(Numeros(registro.Listar(filtro, 0, 100)),
              (std::vector<std::string>{"100-1/2", "100-2/12", "100-10/12", "1000"}));
    std::vector<std::string> exportadas;
    registro.ParaCada(filtro,
                      [&](const TNotaRegistrada& n) { exportadas.push_back(n.Dados.Numero); });
    EXPECT_EQ(exportadas, (std::vector<std::string>{"100-1/2", "100-2/12", "100-10/12", "1000"}));
}

// Search text is taken literally: SQL's wildcards and quotes are characters
// like any other, and nothing the user types runs as SQL.
TEST(Busca, TextoLiteral) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    for (const char* nome : {"O'Brien \"Bob\"", "100% Algodão", "A_B Ltda", "AXB Ltda", "Outro"}) {
        // The name also serves as the number, so the numbers returned tell which names were found.
        registro.Registrar(Avulsa(NotaDe(nome, nome, "", 100)));
    }
    const auto achadas = [&](const std::string& texto) {
        return Numeros(registro.Listar(Texto(texto), 0, 100));
    };
    EXPECT_EQ(achadas("%"), (std::vector<std::string>{"100% Algodão"}));
    EXPECT_EQ(achadas("_"), (std::vector<std::string>{"A_B Ltda"}));
    // Were the underscore a wildcard, this would find AXB Ltda as well.
    EXPECT_EQ(achadas("a_b"), (std::vector<std::string>{"A_B Ltda"}));
    EXPECT_EQ(achadas("'"), (std::vector<std::string>{"O'Brien \"Bob\""}));
    EXPECT_EQ(achadas("\"bob\""), (std::vector<std::string>{"O'Brien \"Bob\""}));
    EXPECT_TRUE(achadas("*").empty());
    EXPECT_TRUE(achadas("' OR 1=1 --").empty());
    EXPECT_TRUE(achadas("\"); DROP TABLE notas; --").empty());
    EXPECT_EQ(registro.Totais(Texto("%")).Mostradas, (TTotal{1, 100, 100}));
    // The five notes are still there after the searches with SQL in their text, so none of it ran.
    EXPECT_EQ(registro.Totais({}).Mostradas.Quantidade, 5);
    EXPECT_TRUE(registro.Clientes("%", 10).empty());
    EXPECT_TRUE(registro.Clientes("_", 10).empty());
    // Customers are matched from the start of the name, so the percent sign counts only where the
    // name has it: 100% finds 100% Algodão, while % alone finds nobody.
    EXPECT_EQ(registro.Clientes("100%", 10).size(), 1U);
}

TEST(Situacao, VencidaSoDepoisDoVencimento) {
    TNotaRegistrada nota;
    nota.Dados.Centavos = 100;
    // A leap day as due date: the note is still open on 29 February and overdue from 1 March, the
    // very next day.
    nota.Dados.DataVencimento = QDate(2024, 2, 29);
    EXPECT_EQ(SituacaoNota(nota, QDate(2024, 2, 28)), TSituacao::EmAberto);
    EXPECT_EQ(SituacaoNota(nota, QDate(2024, 2, 29)), TSituacao::EmAberto);
    EXPECT_EQ(SituacaoNota(nota, QDate(2024, 3, 1)), TSituacao::Vencida);
    EXPECT_EQ(TextoSituacao(TSituacao::EmAberto), sEmAberto.Texto());
    EXPECT_EQ(TextoSituacao(TSituacao::Vencida), sVencida.Texto());
    EXPECT_EQ(sEmAberto.Texto(), "Em aberto");
    EXPECT_EQ(sVencida.Texto(), "Vencida");
}

TEST(Caminho, RegistroAoLadoDasConfiguracoes) {
    // Only the folder is taken from the settings path. The register's name is fixed in lower case,
    // whether the settings file is quiravel.ini or Quiravel.ini.
    EXPECT_EQ(CaminhoRegistro("/opt/quiravel/quiravel.ini"), "/opt/quiravel/quiravel.db");
    EXPECT_EQ(CaminhoRegistro("/home/ana/.config/Quiravel.ini"), "/home/ana/.config/quiravel.db");
}

} // namespace

// --- Late charges in the lists ------------------------------------------------

// Each note owes the charges of the terms it was printed with, shown beside
// its balance and summed in the totals; a register without notes with terms
// says it has none, and a note without terms owes nothing.
TEST(EncargosNaLista, ValorAtualizadoETotalDosEncargos) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    // The terms are set on the job, not on the note's data, and the register keeps them with each
    // note it records from that job.
    const auto imprimir = [&](const std::string& numero, const TEncargos& encargos) {
        TDadosNota nota = NotaDe(numero, "ANA LIMA", "529.982.247-25", 15000, QDate(2026, 12, 1));
        nota.DataEmissao = QDate(2026, 11, 1);
        TTrabalhoImpresso trabalho = Avulsa(nota);
        trabalho.Encargos = encargos;
        return registro.Registrar(trabalho).at(0);
    };
    imprimir("1", {});
    {
        // Note 1 is already twenty days overdue here, so the zero comes from its lack of terms and
        // not from the date.
        const TRelogioFixo hoje(QDate(2026, 12, 21));
        const TTotaisNotas totais = registro.Totais({});
        EXPECT_FALSE(totais.ComEncargos);
        EXPECT_EQ(totais.Encargos, 0);
    }
    imprimir("2", {200, 100});
    const TRelogioFixo hoje(QDate(2026, 12, 21));
    // 2% of 150,00 is 3,00; 20 days at 1% a month on 150,00 is 1,00.
    const std::vector<TNotaRegistrada> notas = registro.Listar({}, 0, 10);
    ASSERT_EQ(notas.size(), 2U);
    EXPECT_EQ(notas[0].Dados.Numero, "2");
    // The two terms are in hundredths of a percent: 200 is the 2% fine and 100 the 1% monthly
    // interest, counted by the day over a month of thirty days.
    EXPECT_EQ(notas[0].Encargos, (TEncargos{200, 100}));
    EXPECT_EQ(notas[0].EncargosDevidos, 400);
    EXPECT_EQ(notas[0].ValorAtualizado(), 15400);
    EXPECT_EQ(notas[1].EncargosDevidos, 0);
    EXPECT_EQ(notas[1].ValorAtualizado(), 15000);
    TTotaisNotas totais = registro.Totais({});
    EXPECT_TRUE(totais.ComEncargos);
    EXPECT_EQ(totais.Encargos, 400);
    // Lists that hold no overdue note owe no charges; a search that does not
    // find the note does not sum its charges.
    TFiltroNotas filtro;
    // Nothing has been paid, so this list is empty and its charges must be zero rather than those
    // of the whole register.
    filtro.Situacao = TFiltroSituacao::Pagas;
    EXPECT_EQ(registro.Totais(filtro).Encargos, 0);
    filtro = {};
    filtro.Texto = "outra pessoa";
    EXPECT_EQ(registro.Totais(filtro).Encargos, 0);
    // On its due date it owes none yet.
    const TRelogioFixo noVencimento(QDate(2026, 12, 1));
    EXPECT_EQ(registro.Totais({}).Encargos, 0);
    EXPECT_EQ(registro.Listar({}, 0, 10).at(0).EncargosDevidos, 0);
}

// The charges the totals add come from the sums kept by effective due date
// (or, for a search, from each note's kept growth) and follow payments and
// reversals; the exact sum, rounded once.
TEST(EncargosNaLista, TotalGuardadoSeguePagamentosEEstornos) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const auto imprimir = [&](const std::string& numero, const std::string& nome) {
        // Fixes the printing day only while the note is recorded; the payment and the totals below
        // set their own clocks.
        const TRelogioFixo relogio(QDate(2026, 11, 1));
        TDadosNota nota = NotaDe(numero, nome, "", 15000, QDate(2026, 12, 1));
        nota.DataEmissao = QDate(2026, 11, 1);
        TTrabalhoImpresso trabalho = Avulsa(nota);
        trabalho.Encargos = {200, 100};
        return registro.Registrar(trabalho).at(0);
    };
    imprimir("1", "ANA LIMA");
    const int64_t bia = imprimir("2", "BIA COSTA");
    int64_t pagamento = 0;
    {
        const TRelogioFixo relogio(QDate(2026, 12, 11));
        // 3,00 of fine, 10 days of 0,05 and 96,50 of principal.
        pagamento = registro.RegistrarPagamento(bia, 10000, QDate(2026, 12, 11), "");
    }
    const TRelogioFixo hoje(QDate(2026, 12, 31));
    // ANA: 3,00 + 30 days of 0,05 = 4,50. BIA: 20 days on 53,50 at 1% a
    // month = 0,3566... Together 4,8566... = 4,86.
    EXPECT_EQ(registro.Totais({}).Encargos, 486);
    TFiltroNotas filtro;
    filtro.Texto = "ana";
    EXPECT_EQ(registro.Totais(filtro).Encargos, 450);
    filtro.Texto = "bia";
    // Only interest since 11 December is left, as the fine was paid and is not charged again: 5350
    // × 1% × 20 / 30 = 35,67 centavos, rounded to 36.
    EXPECT_EQ(registro.Totais(filtro).Encargos, 36);
    // Found by most issuers (every note less those of the issuers not
    // found), and by its number alone.
    filtro.Texto = "a";
    EXPECT_EQ(registro.Totais(filtro).Encargos, 486);
    filtro.Texto = "2";
    EXPECT_EQ(registro.Totais(filtro).Encargos, 36);
    filtro = {};
    filtro.Situacao = TFiltroSituacao::Vencidas;
    EXPECT_EQ(registro.Totais(filtro).Encargos, 486);
    // Each customer's, beside what it owes.
    const std::vector<TDevedor> devedores = registro.Devedores();
    ASSERT_EQ(devedores.size(), 2U);
    EXPECT_EQ(devedores[0].Nome, "ANA LIMA");
    EXPECT_EQ(devedores[0].Encargos, 450);
    EXPECT_EQ(devedores[0].ValorAtualizado(), 15450);
    EXPECT_EQ(devedores[1].Nome, "BIA COSTA");
    EXPECT_EQ(devedores[1].Encargos, 36);
    EXPECT_EQ(devedores[1].ValorAtualizado(), 5386);
    // A copy of it is whole, its kept sums with it.
    TPastaTemporaria destino;
    // The copy is made while a partial payment is in force, so the kept sums it has to agree with
    // are no longer those of freshly recorded notes.
    registro.CopiarPara(destino.Caminho("copia.db"));
    EXPECT_NO_THROW(registro.ExaminarCopia(destino.Caminho("copia.db")));
    // The payment reversed: BIA owes as ANA does.
    registro.EstornarPagamento(pagamento, "Cheque devolvido");
    EXPECT_EQ(registro.Totais({}).Encargos, 900);
    // Paid off with its charges: nothing left of either.
    registro.RegistrarPagamento(bia, 15450, QDate(2026, 12, 31), "");
    EXPECT_EQ(registro.Totais({}).Encargos, 450);
}
