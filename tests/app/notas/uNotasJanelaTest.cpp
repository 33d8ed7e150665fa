// The window "Notas emitidas" as a user drives it, over a real register in a
// temporary folder with a known set of notes and today fixed: the list and its
// order, the filters and the totals, the keys, and each command of its
// buttons with its files and its failures.
#include "app/config/uConfigEncargos.h"
#include "app/janela/uEscolhaArquivo.h"
#include "app/janela/uRelatoJanela.h"
#include "app/notas/uDialogoConfiguracoes.h"
#include "app/notas/uDialogoHistorico.h"
#include "app/notas/uDialogoPagamento.h"
#include "app/notas/uDialogoVencidas.h"
#include "app/notas/uFormNotas.h"
#include "app/notas/uModeloNotas.h"
#include "platform/core/uRelogio.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "printing/uNota.h"
#include "registro/uExportacao.h"
#include "tests/app/uJanelaTeste.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uRegistroEncaminhado.h"
#include "tests/printing/uLeituraPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// A note as the window prints it: its texts in capitals.
TDadosNota Nota(const std::string& numero, const std::string& emitente,
                const std::string& documento, int64_t centavos, std::optional<QDate> emissao,
                std::optional<QDate> vencimento) {
    TDadosNota nota;
    nota.Numero = numero;
    nota.DataEmissao = emissao;
    nota.DataVencimento = vencimento;
    nota.Centavos = centavos;
    nota.CredorNome = "JOSÉ DA CONCEIÇÃO";
    nota.CredorCpfCnpj = "11144477735";
    nota.PracaPagamento = "SÃO PAULO - SP";
    nota.EmitenteNome = emitente;
    nota.EmitenteCpfCnpj = documento;
    nota.EmitenteEndereco = "RUA " + emitente + ", 10";
    return nota;
}

// The list's rows, each as its seven texts.
using TLinhas = std::vector<std::vector<std::string>>;

class NotasJanelaTeste : public JanelaTeste {
protected:
    // Today: 10/12/2026. The register, printed in this order (the newest
    // last): 101 overdue, 102 outstanding, the carnê 200 whose first
    // installment is overdue, and 103 with no due date.
    void SetUp() override {
        JanelaTeste::SetUp();
        Imprimir({Nota("101", "ANA LIMA", "52998224725", 50000, QDate(2026, 10, 1),
                       QDate(2026, 11, 1))});
        Imprimir({Nota("102", "BRUNO SOUZA", "11222333000181", 123456, QDate(2026, 11, 20),
                       QDate(2026, 12, 20))});
        std::vector<TDadosNota> carne;
        const QDate vencimentos[] = {QDate(2026, 11, 15), QDate(2026, 12, 15), QDate(2027, 1, 15)};
        for (int k = 1; k <= 3; ++k) {
            carne.push_back(Nota("200-" + std::to_string(k) + "/3", "ÂNGELA MÜLLER",
                                 "111.444.777-35", 10000, QDate(2026, 10, 15), vencimentos[k - 1]));
        }
        Imprimir(carne, true);
        Imprimir({Nota("103", "CARLOS DIAS", "", 999, QDate(2026, 12, 1), std::nullopt)});
    }

    void TearDown() override {
        notas = nullptr;
        JanelaTeste::TearDown();
    }

    // Records a print job as the program does once the job is accepted.
    std::vector<int64_t> Imprimir(const std::vector<TDadosNota>& job, bool carne = false) {
        TRegistroSqlite registro(caminhoRegistro);
        if (carne) {
            return registro.Registrar(TrabalhoCarne(job, "PDF"));
        }
        TTrabalhoImpresso trabalho{{}, "PDF"};
        for (const TDadosNota& nota : job) {
            trabalho.Notas.push_back({nota});
        }
        return registro.Registrar(trabalho);
    }

    // The main window, then the window of the notes by its button.
    TformNotas& AbrirNotas() {
        if (!form) {
            Abrir();
        }
        QTest::mouseClick(controles->btnNotas, Qt::LeftButton);
        notas = form->findChild<TformNotas*>();
        if (notas == nullptr) {
            throw std::logic_error("a janela das notas não abriu");
        }
        EXPECT_TRUE(Ativa(notas));
        return *notas;
    }

    // Waits for the window to take the keyboard. (QTest::qWaitForWindowActive
    // takes a window over which another is active for active itself.)
    static bool Ativa(QWidget* janela) {
        return QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; });
    }

    template <typename T> T* Em(const char* nome) const {
        T* controle = notas->findChild<T*>(QString::fromLatin1(nome));
        if (controle == nullptr) {
            throw std::logic_error(std::string("a janela das notas não tem ") + nome);
        }
        return controle;
    }
    QTableView* Tabela() const { return Em<QTableView>("tblNotas"); }
    QLineEdit* Busca() const { return Em<QLineEdit>("edtBusca"); }
    QComboBox* Situacao() const { return Em<QComboBox>("cbxSituacao"); }
    QPushButton* Botao(const char* nome) const { return Em<QPushButton>(nome); }
    std::string Rotulo(const char* nome) const { return Em<QLabel>(nome)->text().toStdString(); }

    // The rows as the list shows them: the columns it shows.
    TLinhas Linhas() const {
        TLinhas linhas;
        const QAbstractItemModel* m = Tabela()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            std::vector<std::string> linha;
            for (int c = 0; c < m->columnCount(); ++c) {
                if (!Tabela()->isColumnHidden(c)) {
                    linha.push_back(m->index(r, c).data().toString().toStdString());
                }
            }
            linhas.push_back(linha);
        }
        return linhas;
    }
    std::vector<std::string> Numeros() const {
        std::vector<std::string> numeros;
        for (const auto& linha : Linhas()) {
            numeros.push_back(linha[0]);
        }
        return numeros;
    }
    // The number of the chosen note; empty when none is.
    std::string Escolhida() const {
        const TNotaRegistrada* nota = notas->NotaEscolhida();
        return nota != nullptr ? nota->Dados.Numero : std::string();
    }

    // Clicks the list's row with that number.
    void EscolherNumero(const std::string& numero) {
        const auto numeros = Numeros();
        const auto it = std::find(numeros.begin(), numeros.end(), numero);
        ASSERT_NE(it, numeros.end()) << numero;
        const QModelIndex indice =
            Tabela()->model()->index(static_cast<int>(it - numeros.begin()), 1);
        Tabela()->scrollTo(indice);
        QTest::mouseClick(Tabela()->viewport(), Qt::LeftButton, {},
                          Tabela()->visualRect(indice).center());
        ASSERT_EQ(Escolhida(), numero);
    }

    void ClicarCabecalho(int coluna) {
        QHeaderView* cabecalho = Tabela()->horizontalHeader();
        QTest::mouseClick(
            cabecalho->viewport(), Qt::LeftButton, {},
            QPoint(cabecalho->sectionViewportPosition(coluna) + 6, cabecalho->height() / 2));
    }

    // Replaces what the search field holds by typing.
    void Buscar(const QString& texto) {
        QTest::keyClick(Foco(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(Foco(), Busca());
        Tecla(Qt::Key_Delete); // Ctrl+F chose all that was there
        Digitar(texto);
    }

    const TRelogioFixo relogio{QDate(2026, 12, 10)};
    TformNotas* notas = nullptr;
};

const std::vector<std::string> maisNovasPrimeiro{"103",     "200-1/3", "200-2/3",
                                                 "200-3/3", "102",     "101"};

TEST_F(NotasJanelaTeste, BotaoNoPainelDepoisDoCarneAbreARegistroSoQuandoClicado) {
    TControlesJanela& ui = Abrir();
    EXPECT_EQ(ui.btnNotas->parentWidget()->objectName(), QStringLiteral("Panel1"));
    EXPECT_EQ(ui.btnNotas->geometry(), QRect(140, 13, 100, 25));
    EXPECT_EQ(ui.btnNotas->text(), QStringLiteral("&Notas…"));
    EXPECT_FALSE(ui.btnNotas->icon().isNull());
    EXPECT_FALSE(ui.btnNotas->isDefault());
    // Starting the program makes no register and opens no file.
    EXPECT_EQ(registrosFeitos, 0);

    TformNotas& janela = AbrirNotas();
    EXPECT_EQ(registrosFeitos, 1);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Notas emitidas"));
    EXPECT_TRUE(janela.isWindow());
    EXPECT_FALSE(janela.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main window stays in use beside it.
    form->activateWindow();
    ASSERT_TRUE(Ativa(form.get()));
    Focar(ui.edtNumero);
    Digitar(QStringLiteral("55"));
    EXPECT_EQ(ui.edtNumero->text(), QStringLiteral("55"));
    // A second click brings the same window, over the same register.
    QTest::mouseClick(ui.btnNotas, Qt::LeftButton);
    EXPECT_TRUE(Ativa(&janela));
    EXPECT_EQ(form->findChildren<TformNotas*>().size(), 1);
    EXPECT_EQ(registrosFeitos, 1);
    EXPECT_TRUE(mensagens.empty());
}

// A note printed while the window is open shows when the user comes back to
// it, the note chosen before still chosen.
TEST_F(NotasJanelaTeste, NotaImpressaComAJanelaAbertaApareceAoVoltarAEla) {
    TformNotas& janela = AbrirNotas();
    EscolherNumero("102");
    form->activateWindow();
    ASSERT_TRUE(Ativa(form.get()));
    Imprimir({Nota("104", "EDUARDO REIS", "", 2000, QDate(2026, 12, 10), QDate(2026, 12, 24))});
    EXPECT_EQ(Numeros(), maisNovasPrimeiro) << "read again only when the user comes back";
    janela.activateWindow();
    ASSERT_TRUE(Ativa(&janela));
    EXPECT_EQ(Numeros().front(), "104");
    EXPECT_EQ(Numeros().size(), 7u);
    EXPECT_EQ(Escolhida(), "102");
    EXPECT_EQ(Rotulo("lblMostradas"),
              "Mostradas: 7 notas, total R$ 2.064,55, em aberto R$ 2.064,55");
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(NotasJanelaTeste, ListaAsMaisNovasPrimeiroComOsTotais) {
    AbrirNotas();
    const TLinhas esperadas{
        {"103", "CARLOS DIAS", "", "01/12/2026", "", "9,99", "9,99", "Em aberto"},
        {"200-1/3", "ÂNGELA MÜLLER", "111.444.777-35", "15/10/2026", "15/11/2026", "100,00",
         "100,00", "Vencida"},
        {"200-2/3", "ÂNGELA MÜLLER", "111.444.777-35", "15/10/2026", "15/12/2026", "100,00",
         "100,00", "Em aberto"},
        {"200-3/3", "ÂNGELA MÜLLER", "111.444.777-35", "15/10/2026", "15/01/2027", "100,00",
         "100,00", "Em aberto"},
        {"102", "BRUNO SOUZA", "11.222.333/0001-81", "20/11/2026", "20/12/2026", "1.234,56",
         "1.234,56", "Em aberto"},
        {"101", "ANA LIMA", "529.982.247-25", "01/10/2026", "01/11/2026", "500,00", "500,00",
         "Vencida"},
    };
    EXPECT_EQ(Linhas(), esperadas);
    const QAbstractItemModel* m = Tabela()->model();
    std::vector<std::string> titulos;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (!Tabela()->isColumnHidden(c)) {
            titulos.push_back(m->headerData(c, Qt::Horizontal).toString().toStdString());
        }
    }
    EXPECT_EQ(titulos, (std::vector<std::string>{"Nº", "Emitente", "CPF/CNPJ", "Emissão",
                                                 "Vencimento", "Valor", "Saldo", "Situação"}));
    std::vector<std::string> situacoes;
    for (int i = 0; i < Situacao()->count(); ++i) {
        situacoes.push_back(Situacao()->itemText(i).toStdString());
    }
    EXPECT_EQ(situacoes, (std::vector<std::string>{"Todas", "Em aberto", "Vencidas",
                                                   "Pagas em parte", "Pagas", "A receber"}));
    std::vector<std::string> botoes;
    for (const char* nome :
         {"btnNovaNota", "btnSegundaVia", "btnPagamento", "btnHistorico", "btnVencidas",
          "btnExportar", "btnExportarPagamentos", "btnCopia", "btnRestaurar", "btnFechar"}) {
        botoes.push_back(Botao(nome)->text().toStdString());
    }
    EXPECT_EQ(botoes,
              (std::vector<std::string>{"&Nova nota para este emitente", "Imprimir &2ª via",
                                        "&Registrar pagamento…", "&Pagamentos…", "&Vencidas…",
                                        "&Exportar…", "Exportar pa&gamentos…",
                                        "Cópia de &segurança…", "Resta&urar cópia…", "Fechar"}));
    // The newest note chosen, the list in the focus.
    EXPECT_EQ(Escolhida(), "103");
    EXPECT_EQ(Foco(), Tabela());
    EXPECT_EQ(Rotulo("lblMostradas"),
              "Mostradas: 6 notas, total R$ 2.044,55, em aberto R$ 2.044,55");
    EXPECT_EQ(Rotulo("lblVencidas"), "Vencidas: 2 notas, R$ 600,00 em aberto");
    EXPECT_TRUE(mensagens.empty());
}

// Each column sorts the list: the first click in its own first order (dates
// and amounts from the largest), the second the other way, the third back to
// the newest first. Equal values keep the newest job first, a carnê's
// installments in their order; a blank date comes last either way.
struct TCasoOrdem {
    const char* Nome;
    int Coluna;
    std::vector<std::string> PrimeiroClique;
    std::vector<std::string> SegundoClique;
};

class OrdemDasNotas : public NotasJanelaTeste, public testing::WithParamInterface<TCasoOrdem> {};

TEST_P(OrdemDasNotas, CabecalhoOrdenaEVoltaAsMaisNovas) {
    const TCasoOrdem& caso = GetParam();
    AbrirNotas();
    ClicarCabecalho(caso.Coluna);
    EXPECT_EQ(Numeros(), caso.PrimeiroClique);
    EXPECT_EQ(Escolhida(), caso.PrimeiroClique.front());
    ClicarCabecalho(caso.Coluna);
    EXPECT_EQ(Numeros(), caso.SegundoClique);
    ClicarCabecalho(caso.Coluna);
    EXPECT_EQ(Numeros(), maisNovasPrimeiro);
    // The totals are the list's, in any order.
    EXPECT_EQ(Rotulo("lblMostradas"),
              "Mostradas: 6 notas, total R$ 2.044,55, em aberto R$ 2.044,55");
    EXPECT_TRUE(mensagens.empty());
}

const TCasoOrdem casosOrdem[] = {
    {"Numero",
     TModeloNotas::Numero,
     {"101", "102", "103", "200-1/3", "200-2/3", "200-3/3"},
     {"200-3/3", "200-2/3", "200-1/3", "103", "102", "101"}},
    {"Emitente",
     TModeloNotas::Emitente,
     {"101", "200-1/3", "200-2/3", "200-3/3", "102", "103"},
     {"103", "102", "200-1/3", "200-2/3", "200-3/3", "101"}},
    {"CpfCnpj",
     TModeloNotas::CpfCnpj,
     {"103", "200-1/3", "200-2/3", "200-3/3", "102", "101"},
     {"101", "102", "200-1/3", "200-2/3", "200-3/3", "103"}},
    {"Emissao",
     TModeloNotas::Emissao,
     {"103", "102", "200-1/3", "200-2/3", "200-3/3", "101"},
     {"101", "200-1/3", "200-2/3", "200-3/3", "102", "103"}},
    {"Vencimento",
     TModeloNotas::Vencimento,
     {"200-3/3", "102", "200-2/3", "200-1/3", "101", "103"},
     {"101", "200-1/3", "200-2/3", "102", "200-3/3", "103"}},
    {"Valor",
     TModeloNotas::Valor,
     {"102", "101", "200-1/3", "200-2/3", "200-3/3", "103"},
     {"103", "200-1/3", "200-2/3", "200-3/3", "101", "102"}},
    {"Situacao",
     TModeloNotas::Situacao,
     {"103", "200-2/3", "200-3/3", "102", "200-1/3", "101"},
     {"200-1/3", "101", "103", "200-2/3", "200-3/3", "102"}},
};
INSTANTIATE_TEST_SUITE_P(Casos, OrdemDasNotas, testing::ValuesIn(casosOrdem), NomeDoCaso());

// The status filter and the search as typed, each with the totals of what
// it shows: a name with or without accents, a number's start, a CPF or CNPJ
// with or without its punctuation.
struct TCasoFiltro {
    const char* Nome;
    int Situacao; // Todas, Em aberto, Vencidas
    const char* Busca;
    std::vector<std::string> Numeros;
    const char* Mostradas;
    const char* Vencidas;
};

class FiltroDasNotas : public NotasJanelaTeste, public testing::WithParamInterface<TCasoFiltro> {};

TEST_P(FiltroDasNotas, MostraSoOQueOFiltroAchaComSeusTotais) {
    const TCasoFiltro& caso = GetParam();
    AbrirNotas();
    if (caso.Situacao != 0) {
        Situacao()->setCurrentIndex(caso.Situacao);
    }
    Buscar(QString::fromUtf8(caso.Busca));
    EXPECT_EQ(Numeros(), caso.Numeros);
    EXPECT_EQ(Rotulo("lblMostradas"), caso.Mostradas);
    EXPECT_EQ(Rotulo("lblVencidas"), caso.Vencidas);
    // The first note found is chosen; with none, the commands on a note wait.
    EXPECT_EQ(Escolhida(), caso.Numeros.empty() ? "" : caso.Numeros.front());
    EXPECT_EQ(Botao("btnNovaNota")->isEnabled(), !caso.Numeros.empty());
    EXPECT_EQ(Botao("btnSegundaVia")->isEnabled(), !caso.Numeros.empty());
    EXPECT_TRUE(mensagens.empty());
}

const TCasoFiltro casosFiltro[] = {
    {"Vencidas",
     2,
     "",
     {"200-1/3", "101"},
     "Mostradas: 2 notas, total R$ 600,00, em aberto R$ 600,00",
     "Vencidas: 2 notas, R$ 600,00 em aberto"},
    {"EmAberto",
     1,
     "",
     {"103", "200-2/3", "200-3/3", "102"},
     "Mostradas: 4 notas, total R$ 1.444,55, em aberto R$ 1.444,55",
     "Vencidas: nenhuma nota, R$ 0,00 em aberto"},
    {"NomeSemAcentos",
     0,
     "angela mul",
     {"200-1/3", "200-2/3", "200-3/3"},
     "Mostradas: 3 notas, total R$ 300,00, em aberto R$ 300,00",
     "Vencidas: 1 nota, R$ 100,00 em aberto"},
    {"NomeComAcentos",
     0,
     "müller",
     {"200-1/3", "200-2/3", "200-3/3"},
     "Mostradas: 3 notas, total R$ 300,00, em aberto R$ 300,00",
     "Vencidas: 1 nota, R$ 100,00 em aberto"},
    {"MeioDoNome",
     0,
     "lima",
     {"101"},
     "Mostradas: 1 nota, total R$ 500,00, em aberto R$ 500,00",
     "Vencidas: 1 nota, R$ 500,00 em aberto"},
    {"InicioDoNumero",
     0,
     "20",
     {"200-1/3", "200-2/3", "200-3/3"},
     "Mostradas: 3 notas, total R$ 300,00, em aberto R$ 300,00",
     "Vencidas: 1 nota, R$ 100,00 em aberto"},
    {"CpfComPontuacao",
     0,
     "529.982.247-25",
     {"101"},
     "Mostradas: 1 nota, total R$ 500,00, em aberto R$ 500,00",
     "Vencidas: 1 nota, R$ 500,00 em aberto"},
    {"CpfSemPontuacao",
     0,
     "52998224725",
     {"101"},
     "Mostradas: 1 nota, total R$ 500,00, em aberto R$ 500,00",
     "Vencidas: 1 nota, R$ 500,00 em aberto"},
    {"CpfDigitadoComPontuacaoBuscadoSem",
     0,
     "11144477735",
     {"200-1/3", "200-2/3", "200-3/3"},
     "Mostradas: 3 notas, total R$ 300,00, em aberto R$ 300,00",
     "Vencidas: 1 nota, R$ 100,00 em aberto"},
    {"ParteDoCnpjComPontuacao",
     0,
     "222.333/0001",
     {"102"},
     "Mostradas: 1 nota, total R$ 1.234,56, em aberto R$ 1.234,56",
     "Vencidas: nenhuma nota, R$ 0,00 em aberto"},
    {"ParteDoCnpjSemPontuacao",
     0,
     "2223330001",
     {"102"},
     "Mostradas: 1 nota, total R$ 1.234,56, em aberto R$ 1.234,56",
     "Vencidas: nenhuma nota, R$ 0,00 em aberto"},
    {"BuscaESituacao",
     2,
     "ângela",
     {"200-1/3"},
     "Mostradas: 1 nota, total R$ 100,00, em aberto R$ 100,00",
     "Vencidas: 1 nota, R$ 100,00 em aberto"},
    {"Nenhuma",
     0,
     "zzz",
     {},
     "Mostradas: nenhuma nota, total R$ 0,00, em aberto R$ 0,00",
     "Vencidas: nenhuma nota, R$ 0,00 em aberto"},
};
INSTANTIATE_TEST_SUITE_P(Casos, FiltroDasNotas, testing::ValuesIn(casosFiltro), NomeDoCaso());

// Rows are read a page at a time as the list scrolls, the totals of every
// page from the start.
TEST_F(NotasJanelaTeste, LeAsNotasAosPoucosAoRolar) {
    std::vector<TDadosNota> muitas;
    for (int i = 0; i < 2 * TModeloNotas::TamanhoPagina + 50; ++i) {
        muitas.push_back(Nota("9" + std::to_string(1000 + i), "DIEGO ALVES", "", 100,
                              QDate(2026, 12, 1), QDate(2026, 12, 31)));
    }
    Imprimir(muitas);
    AbrirNotas();
    const int total = static_cast<int>(muitas.size()) + 6;
    EXPECT_EQ(Tabela()->model()->rowCount(), TModeloNotas::TamanhoPagina);
    EXPECT_EQ(Rotulo("lblMostradas"), "Mostradas: " + std::to_string(total) +
                                          " notas, total R$ 2.494,55, em aberto R$ 2.494,55");
    for (int volta = 0; volta < 10 && Tabela()->model()->rowCount() < total; ++volta) {
        Tabela()->scrollToBottom();
        QApplication::processEvents();
    }
    EXPECT_EQ(Tabela()->model()->rowCount(), total);
    EXPECT_EQ(Numeros().back(), "101");
    EXPECT_FALSE(Tabela()->model()->canFetchMore({}));
}

// Vencidas… over many overdue notes: the list is read a page at a time as
// the keys move down it, the longest overdue first with its days late, and
// the totals count every one from the start.
TEST_F(NotasJanelaTeste, VencidasLeAsNotasAosPoucosComAsTeclas) {
    const int muitas = 2 * TModeloNotas::TamanhoPagina + 30;
    std::vector<TDadosNota> vencidas;
    for (int i = 0; i < muitas; ++i) {
        // Due from 01/06/2026 on, three a day, the last on 22/10/2026:
        // overdue, and longer than 101 and 200-1/3.
        vencidas.push_back(Nota("7" + std::to_string(1000 + i), "DIEGO ALVES", "", 100,
                                QDate(2026, 5, 1), QDate(2026, 6, 1).addDays(i / 3)));
    }
    Imprimir(vencidas);
    TformNotas& janela = AbrirNotas();
    std::vector<std::string> primeira;
    std::vector<std::string> ultima;
    int linhasAoAbrir = 0;
    int linhasNoFim = 0;
    QString total;
    TDialogoVencidas* dialogo = nullptr;
    QTimer espera;
    espera.setInterval(10);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        dialogo = qobject_cast<TDialogoVencidas*>(QApplication::activeModalWidget());
        if (dialogo == nullptr) {
            return;
        }
        espera.stop();
        auto* tabela = dialogo->findChild<QTableView*>(QStringLiteral("tblVencidas"));
        const QAbstractItemModel* modelo = tabela->model();
        linhasAoAbrir = modelo->rowCount();
        auto linha = [&](int r) {
            std::vector<std::string> textos;
            for (int c = 0; c < modelo->columnCount(); ++c) {
                if (!tabela->isColumnHidden(c)) {
                    textos.push_back(modelo->index(r, c).data().toString().toStdString());
                }
            }
            return textos;
        };
        primeira = linha(0);
        total = dialogo->findChild<QLabel*>(QStringLiteral("lblTotalVencidas"))->text();
        // Ctrl+End and Page Down to the end, as far as the keys go.
        tabela->setFocus();
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(tabela, Qt::Key_End, Qt::ControlModifier);
            QApplication::processEvents();
        }
        linhasNoFim = modelo->rowCount();
        ultima = linha(modelo->rowCount() - 1);
        QTest::keyClick(tabela, Qt::Key_Escape);
    });
    espera.start();
    EXPECT_TRUE(Ativa(&janela));
    Focar(Botao("btnVencidas"));
    Tecla(Qt::Key_Space);
    EXPECT_NE(dialogo, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(linhasAoAbrir, TModeloNotas::TamanhoPagina);
    // 101 and 200-1/3 are overdue too, and less than these.
    EXPECT_EQ(linhasNoFim, muitas + 2);
    EXPECT_EQ(primeira,
              (std::vector<std::string>{"71000", "DIEGO ALVES", "", "01/06/2026", "192", "1,00"}));
    EXPECT_EQ(ultima, (std::vector<std::string>{"200-1/3", "ÂNGELA MÜLLER", "111.444.777-35",
                                                "15/11/2026", "25", "100,00"}));
    static_assert(TModeloNotas::TamanhoPagina == 200);
    EXPECT_EQ(total, QStringLiteral("Total vencido: 432 notas, R$ 1.030,00"));
    EXPECT_TRUE(mensagens.empty());
}

// A click on Nº sorts numbers and a carnê's installments by their values:
// 2/12 before 10/12, 99 before 101, with or without leading zeros.
TEST_F(NotasJanelaTeste, NumeroOrdenaPeloValorEPelaParcela) {
    std::vector<TDadosNota> carne;
    for (int k = 1; k <= 12; ++k) {
        carne.push_back(Nota("100-" + std::to_string(k) + "/12", "DIEGO ALVES", "", 1000,
                             QDate(2026, 12, 1), QDate(2027, 1, 1).addMonths(k - 1)));
    }
    Imprimir(carne, true);
    Imprimir({Nota("99", "EDUARDO REIS", "", 100, QDate(2026, 12, 1), QDate(2027, 1, 1))});
    Imprimir({Nota("0099", "EDUARDO REIS", "", 100, QDate(2026, 12, 1), QDate(2027, 1, 1))});
    AbrirNotas();
    ClicarCabecalho(TModeloNotas::Numero);
    std::vector<std::string> esperados{"0099", "99"};
    for (int k = 1; k <= 12; ++k) {
        esperados.push_back("100-" + std::to_string(k) + "/12");
    }
    for (const char* n : {"101", "102", "103", "200-1/3", "200-2/3", "200-3/3"}) {
        esperados.emplace_back(n);
    }
    EXPECT_EQ(Numeros(), esperados);
    ClicarCabecalho(TModeloNotas::Numero);
    EXPECT_EQ(Numeros(), std::vector<std::string>(esperados.rbegin(), esperados.rend()));
}

// The widest amounts the note allows fit their columns, Valor and Saldo,
// whether on the first page or on one read later as the keys go down.
TEST_F(NotasJanelaTeste, ValoresGrandesCabemNasColunas) {
    std::vector<TDadosNota> muitas;
    // Read last (printed first): the greatest amount of all.
    Imprimir(
        {Nota("1", "EDUARDO REIS", "", 99'999'999'999'999, QDate(2026, 1, 1), QDate(2027, 1, 1))});
    for (int i = 0; i < TModeloNotas::TamanhoPagina + 10; ++i) {
        muitas.push_back(Nota("5" + std::to_string(1000 + i), "DIEGO ALVES", "", 100,
                              QDate(2026, 12, 1), QDate(2026, 12, 31)));
    }
    Imprimir(muitas);
    Imprimir(
        {Nota("2", "EDUARDO REIS", "", 833'333'333'333, QDate(2026, 1, 1), QDate(2027, 1, 1))});
    AbrirNotas();
    QHeaderView* cabecalho = Tabela()->horizontalHeader();
    // Whether the column shows every amount of the rows read whole.
    const auto cabe = [&](int coluna) {
        QStyleOptionViewItem opcao;
        opcao.initFrom(Tabela()->viewport());
        opcao.font = Tabela()->font();
        opcao.features = QStyleOptionViewItem::HasDisplay;
        int precisa = 0;
        const QAbstractItemModel* modelo = Tabela()->model();
        for (int linha = 0; linha < modelo->rowCount(); ++linha) {
            const QModelIndex indice = modelo->index(linha, coluna);
            opcao.text = indice.data().toString();
            precisa =
                std::max(precisa, Tabela()->itemDelegate()->sizeHint(opcao, indice).width() + 1);
        }
        return cabecalho->sectionSize(coluna) >= precisa;
    };
    ASSERT_EQ(Numeros().front(), "2");
    EXPECT_EQ(Linhas()[0][TModeloNotas::Valor], "8.333.333.333,33");
    EXPECT_TRUE(cabe(TModeloNotas::Valor));
    EXPECT_TRUE(cabe(TModeloNotas::Saldo));
    const int antes = cabecalho->sectionSize(TModeloNotas::Valor);
    Focar(Tabela());
    for (int i = 0; i < 5 && Tabela()->model()->canFetchMore({}); ++i) {
        Tecla(Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
    }
    ASSERT_EQ(Numeros().back(), "101");
    Tabela()->scrollTo(Tabela()->model()->index(Tabela()->model()->rowCount() - 7, 0),
                       QAbstractItemView::PositionAtTop);
    ASSERT_EQ(Linhas()[Tabela()->model()->rowCount() - 7][TModeloNotas::Saldo],
              "999.999.999.999,99");
    EXPECT_GT(cabecalho->sectionSize(TModeloNotas::Valor), antes);
    EXPECT_TRUE(cabe(TModeloNotas::Valor));
    EXPECT_TRUE(cabe(TModeloNotas::Saldo));
    // A search that shows small amounts only: the columns as at the start.
    Buscar(QStringLiteral("diego"));
    EXPECT_LT(cabecalho->sectionSize(TModeloNotas::Valor), antes);
    EXPECT_TRUE(cabe(TModeloNotas::Valor));
}

TEST_F(NotasJanelaTeste, TeclasEscEnterECtrlF) {
    TformNotas& janela = AbrirNotas();
    // Ctrl+F goes to the search; Enter or the down arrow there, to the list.
    QTest::keyClick(Foco(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Foco(), Busca());
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Foco(), Tabela());
    Focar(Busca());
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Foco(), Tabela());
    // The arrows choose the note.
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Escolhida(), "200-1/3");
    // Escape closes, from the list or from the search; the button opens it again.
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    AbrirNotas();
    EXPECT_EQ(Escolhida(), "200-1/3") << "the note chosen before";
    Focar(Busca());
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    // Closing the main window closes it too.
    AbrirNotas();
    form->close();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(mensagens.empty());
}

// Alt+C, the one mnemonic "C" of the window, opens the shop's settings over
// it, modal; what is saved there goes to quiravel.ini, and the keyboard comes
// back to the list.
TEST_F(NotasJanelaTeste, AltCAbreAsConfiguracoes) {
    TformNotas& janela = AbrirNotas();
    EXPECT_EQ(Botao("btnConfiguracoes")->text(), QStringLiteral("&Configurações…"));
    int comC = 0;
    for (const QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        comC += b->text().contains(QStringLiteral("&C"), Qt::CaseInsensitive);
    }
    for (const QLabel* l : janela.findChildren<QLabel*>()) {
        comC += l->text().contains(QStringLiteral("&C"), Qt::CaseInsensitive);
    }
    EXPECT_EQ(comC, 1);

    bool aberto = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto* dialogo = qobject_cast<TDialogoConfiguracoes*>(QApplication::activeModalWidget());
        if (dialogo == nullptr || aberto) {
            return;
        }
        aberto = true;
        espera.stop();
        EXPECT_EQ(dialogo->parentWidget(), &janela);
        EXPECT_TRUE(Ativa(dialogo));
        Digitar(QStringLiteral("2"));
        Tecla(Qt::Key_Tab);
        Digitar(QStringLiteral("1"));
        Tecla(Qt::Key_Return);
        if (dialogo->isVisible()) {
            dialogo->reject();
        }
    });
    espera.start(10);
    QTest::keyClick(Foco(), Qt::Key_C, Qt::AltModifier);
    // A mnemonic clicks its button a moment later, as it shows the press.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return aberto && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(CarregarEncargos(CaminhoConfig()), (TEncargos{200, 100}));
    EXPECT_TRUE(Ativa(&janela));
    EXPECT_EQ(Foco(), Tabela());
    EXPECT_TRUE(mensagens.empty());
}

// "Nova nota para este emitente": the issuer, the creditor and the place of
// the chosen note in the main window, the documents in their masks; what the
// user typed in the number, the dates and the amount stays, the number
// chosen to be typed over.
TEST_F(NotasJanelaTeste, NovaNotaPreencheAJanelaPrincipal) {
    TControlesJanela& ui = Abrir();
    ui.edtNumero->setText(QStringLiteral("300"));
    ui.edtValor->setText(QStringLiteral("75,00"));
    ui.dtpData_Vencimento->DefinirData(QDate(2027, 2, 1));
    AbrirNotas();
    EscolherNumero("102");
    Tecla(Qt::Key_Return); // Enter on the note
    EXPECT_TRUE(Ativa(form.get()));
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("BRUNO SOUZA"));
    EXPECT_EQ(ui.edtEmitente_CPF_CNPJ->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QStringLiteral("RUA BRUNO SOUZA, 10"));
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("JOSÉ DA CONCEIÇÃO"));
    EXPECT_EQ(ui.edtCredor_CPF_CNPJ->text(), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(ui.edtPraca_Pagto->text(), QStringLiteral("SÃO PAULO - SP"));
    EXPECT_EQ(ui.edtNumero->text(), QStringLiteral("300"));
    EXPECT_EQ(ui.edtValor->text(), QStringLiteral("75,00"));
    EXPECT_EQ(ui.dtpData_Vencimento->Data(), QDate(2027, 2, 1));
    EXPECT_EQ(Foco(), ui.edtNumero);
    EXPECT_EQ(ui.edtNumero->selectedText(), QStringLiteral("300"));
    EXPECT_TRUE(notas->isVisible());

    // The button, on a note without a document: the issuer's field is emptied.
    notas->activateWindow();
    ASSERT_TRUE(Ativa(notas));
    EscolherNumero("103");
    QTest::mouseClick(Botao("btnNovaNota"), Qt::LeftButton);
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("CARLOS DIAS"));
    EXPECT_EQ(ui.edtEmitente_CPF_CNPJ->text(), QString());
    EXPECT_TRUE(mensagens.empty());
}

// A register that records the notes but fails to record a second copy, as a
// full disk or a locked file makes it.
class TRegistroSemSegundaVia final : public TRegistroEncaminhado {
public:
    explicit TRegistroSemSegundaVia(std::string caminho)
        : TRegistroEncaminhado(std::make_unique<TRegistroSqlite>(caminho)),
          caminho_(std::move(caminho)) {}
    void RegistrarSegundaVia(int64_t, const std::string&,
                             const std::optional<TNotaMostrada>&) override {
        throw ERegistro(MensagemRegistro(sErroGravarRegistro, caminho_, &sMotivoEmUso));
    }

private:
    std::string caminho_;
};

class SegundaViaTeste : public NotasJanelaTeste {
protected:
    void SetUp() override {
        NotasJanelaTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }
    QString Pdf(int n) const { return pasta.filePath(QStringLiteral("via%1.pdf").arg(n)); }
    int SegundasVias(const std::string& numero) {
        TRegistroSqlite registro(caminhoRegistro);
        TFiltroNotas filtro;
        filtro.Texto = numero;
        const auto achadas = registro.Listar(filtro, 0, 10);
        return achadas.empty() ? -1 : achadas.front().SegundasVias;
    }

    QTemporaryDir pasta;
    bool cancelar = false;
    int escolhas = 0;
    const TTroca<TEscolhaImpressora> escolha{DefinirEscolhaImpressora, [this](QPrinter& p) {
                                                 ++escolhas;
                                                 return !cancelar &&
                                                        ImpressoraPdf(p, Pdf(escolhas), Margem);
                                             }};
};

// The note printed again through the print command, whole and marked "2ª VIA"
// in its own box, where no other text of the note reaches; the copy is
// recorded against the note, and the list keeps it chosen.
TEST_F(SegundaViaTeste, ImprimeMarcadaERegistraContraAOriginal) {
    AbrirNotas();
    EscolherNumero("102");
    QTest::mouseClick(Botao("btnSegundaVia"), Qt::LeftButton);
    ASSERT_EQ(escolhas, 1);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_EQ(Paginas(Pdf(1)), 1);
    const std::vector<TPalavra> palavras = Palavras(Pdf(1));
    TDadosNota valor;
    valor.Centavos = 123456;
    for (const std::string& texto :
         {std::string("102"), std::string("20/11/2026"), std::string("20/12/2026"),
          std::string("1.234,56"), std::string("BRUNO SOUZA"), std::string("11.222.333/0001-81"),
          std::string("JOSÉ DA CONCEIÇÃO"), std::string("SÃO PAULO - SP"),
          TextoValorExtenso(valor)}) {
        EXPECT_TRUE(Procurar(palavras, texto)) << texto;
    }
    // It says it is a copy of the note issued on its date, never "única via".
    EXPECT_TRUE(Procurar(palavras, "Em 20 de dezembro de 2026 pagarei pela NOTA PROMISSÓRIA "
                                   "emitida em 20/11/2026, de que esta é a 2ª via, a"));
    EXPECT_FALSE(Procurar(palavras, "única"));
    const std::optional<TPalavra> marca = Procurar(palavras, "2ª VIA");
    ASSERT_TRUE(marca);
    EXPECT_GE(marca->x0, CaixaMarca.X);
    EXPECT_LE(marca->x1, CaixaMarca.X + CaixaMarca.Largura);
    EXPECT_GE(marca->y0, CaixaMarca.Y);
    EXPECT_LE(marca->y1, CaixaMarca.Y + CaixaMarca.Altura);
    for (const TPalavra& p : palavras) {
        if (p.texto == QStringLiteral("2ª") || p.texto == QStringLiteral("VIA")) {
            continue;
        }
        const bool sobrepoe =
            p.x0 < marca->x1 && marca->x0 < p.x1 && p.y0 < marca->y1 && marca->y0 < p.y1;
        EXPECT_FALSE(sobrepoe) << p.texto.toStdString();
    }
    EXPECT_EQ(SegundasVias("102"), 1);
    EXPECT_EQ(Escolhida(), "102");
    EXPECT_EQ(Numeros(), maisNovasPrimeiro) << "a second copy is no note of its own";

    // A cancelled choice of printer prints and records nothing, silently.
    cancelar = true;
    QTest::mouseClick(Botao("btnSegundaVia"), Qt::LeftButton);
    EXPECT_EQ(escolhas, 2);
    EXPECT_FALSE(QFile::exists(Pdf(2)));
    EXPECT_EQ(SegundasVias("102"), 1);
    EXPECT_TRUE(mensagens.empty());
}

// A copy prints the late charges its note was printed with, never the shop's
// terms now; a note printed without any prints a copy without a clause.
TEST_F(SegundaViaTeste, ComOsEncargosDaPropriaNota) {
    TTrabalhoImpresso trabalho{{}, "PDF"};
    trabalho.Notas.push_back(
        {Nota("104", "DORA REIS", "", 20000, QDate(2026, 12, 1), QDate(2027, 1, 4))});
    trabalho.Encargos = {200, 100};
    TRegistroSqlite(caminhoRegistro).Registrar(trabalho);
    SalvarEncargos(CaminhoConfig(), {0, 50});

    AbrirNotas();
    EscolherNumero("104");
    QTest::mouseClick(Botao("btnSegundaVia"), Qt::LeftButton);
    EscolherNumero("102");
    QTest::mouseClick(Botao("btnSegundaVia"), Qt::LeftButton);
    ASSERT_EQ(escolhas, 2);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    const std::vector<TPalavra> propria = Palavras(Pdf(1));
    EXPECT_TRUE(Procurar(propria, "Após o vencimento: multa de 2% e juros de mora de 1% ao mês."));
    EXPECT_FALSE(Procurar(propria, "0,5%"));
    EXPECT_FALSE(Procurar(Palavras(Pdf(2)), "vencimento:"));
}

TEST_F(SegundaViaTeste, RegistroQueFalhaDizQueImprimiuSemRegistrar) {
    const TTroca<TFabricaRegistro> semSegundaVia{
        DefinirFabricaRegistro, [this] {
            return std::unique_ptr<TRegistro>(
                std::make_unique<TRegistroSemSegundaVia>(caminhoRegistro));
        }};
    AbrirNotas();
    EscolherNumero("101");
    QTest::mouseClick(Botao("btnSegundaVia"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(Pdf(1)));
    const ERegistro erro(MensagemRegistro(sErroGravarRegistro, caminhoRegistro, &sMotivoEmUso));
    EXPECT_EQ(mensagens, std::vector<std::string>{TextoNaoRegistrado(erro, 1)});
    EXPECT_EQ(SegundasVias("101"), 0);
    EXPECT_EQ(Numeros(), maisNovasPrimeiro);
    EXPECT_EQ(Escolhida(), "101");
}

class ArquivosNotasTeste : public NotasJanelaTeste {
protected:
    void SetUp() override {
        NotasJanelaTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }
    std::string Arquivo(const char* nome) const {
        return pasta.filePath(QString::fromLatin1(nome)).toStdString();
    }

    QTemporaryDir pasta;
    // The answers of the file dialog, in turn; none: a cancel.
    std::vector<std::optional<std::string>> respostas;
    std::vector<TPedidoArquivo> pedidos;
    const TTroca<TEscolhaArquivo> escolha{
        DefinirEscolhaArquivo, [this](const TPedidoArquivo& pedido) {
            pedidos.push_back(pedido);
            if (respostas.empty()) {
                ADD_FAILURE() << "diálogo de arquivo inesperado";
                return std::optional<std::string>();
            }
            const std::optional<std::string> resposta = respostas.front();
            respostas.erase(respostas.begin());
            return resposta;
        }};
    std::vector<std::string> perguntas;
    bool confirmar = true;
    const TTroca<TConfirmador> confirmador{DefinirConfirmador, [this](const std::string& texto) {
                                               perguntas.push_back(texto);
                                               return confirmar;
                                           }};
};

// What the list shows, in its order, as the register writes a spreadsheet.
TEST_F(ArquivosNotasTeste, ExportarGravaOQueOFiltroMostra) {
    AbrirNotas();
    Situacao()->setCurrentIndex(2); // Vencidas
    ClicarCabecalho(TModeloNotas::Valor);
    ASSERT_EQ(Numeros(), (std::vector<std::string>{"101", "200-1/3"}));
    const std::string csv = Arquivo("vencidas.csv");
    respostas = {csv};
    QTest::mouseClick(Botao("btnExportar"), Qt::LeftButton);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Modo, TPedidoArquivo::TModo::Salvar);
    EXPECT_EQ(pedidos[0].Sugestao, QStringLiteral("notas-emitidas-2026-12-10.csv"));
    EXPECT_EQ(pedidos[0].Sufixo, QStringLiteral("csv"));

    TRegistroSqlite registro(caminhoRegistro);
    TFiltroNotas filtro;
    filtro.Situacao = TFiltroSituacao::Vencidas;
    filtro.Ordem = TColunaNotas::Valor;
    filtro.Decrescente = true;
    const std::vector<TNotaRegistrada> vencidas = registro.Listar(filtro, 0, 100);
    ASSERT_EQ(vencidas.size(), 2u);
    EXPECT_EQ(LerBytes(csv), TextoCsv(vencidas, Hoje()));
    EXPECT_EQ(mensagens,
              std::vector<std::string>{"A lista (2 notas) foi exportada para \"" + csv + "\"."});

    // A cancel writes nothing; a folder that is not there says why and the
    // list stays.
    mensagens.clear();
    respostas = {std::nullopt, Arquivo("falta/notas.csv")};
    QTest::mouseClick(Botao("btnExportar"), Qt::LeftButton);
    EXPECT_TRUE(mensagens.empty());
    QTest::mouseClick(Botao("btnExportar"), Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(
        mensagens[0].rfind(MensagemRegistro(sErroExportar, Arquivo("falta/notas.csv"), nullptr), 0),
        0u)
        << mensagens[0];
    EXPECT_EQ(Numeros(), (std::vector<std::string>{"101", "200-1/3"}));
}

// A backup made by the button, more notes printed, the backup restored by
// the button after the question naming what it holds: the list is the
// backup's, and the register it replaced is kept beside it.
TEST_F(ArquivosNotasTeste, CopiaERestauracaoPelosBotoes) {
    AbrirNotas();
    const std::string copia = Arquivo("copia.db");
    respostas = {copia};
    QTest::mouseClick(Botao("btnCopia"), Qt::LeftButton);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Sugestao, QStringLiteral("quiravel-copia-2026-12-10.db"));
    EXPECT_EQ(mensagens,
              std::vector<std::string>{
                  "A cópia de segurança do registro de notas foi gravada em \"" + copia + "\"."});
    ASSERT_TRUE(Existe(copia));

    Imprimir({Nota("104", "EDUARDO REIS", "", 2000, QDate(2026, 12, 10), QDate(2026, 12, 24))});
    AbrirNotas(); // the button again: the list read again
    EXPECT_EQ(Numeros().front(), "104");
    EXPECT_EQ(Numeros().size(), 7u);

    // Answered no: nothing changes.
    mensagens.clear();
    confirmar = false;
    respostas = {copia};
    QTest::mouseClick(Botao("btnRestaurar"), Qt::LeftButton);
    ASSERT_EQ(perguntas.size(), 1u);
    EXPECT_EQ(pedidos.back().Modo, TPedidoArquivo::TModo::Abrir);
    EXPECT_NE(perguntas[0].find("\"" + copia + "\" tem 6 notas, a última impressa em 10/12/2026"),
              std::string::npos)
        << perguntas[0];
    EXPECT_EQ(Numeros().size(), 7u);
    EXPECT_TRUE(mensagens.empty());

    confirmar = true;
    respostas = {copia};
    const std::vector<std::string> antes = pastaRegistro.Nomes();
    QTest::mouseClick(Botao("btnRestaurar"), Qt::LeftButton);
    EXPECT_EQ(perguntas.size(), 2u);
    EXPECT_EQ(Numeros(), maisNovasPrimeiro);
    EXPECT_EQ(Escolhida(), "103");
    EXPECT_EQ(Rotulo("lblMostradas"),
              "Mostradas: 6 notas, total R$ 2.044,55, em aberto R$ 2.044,55");
    ASSERT_EQ(mensagens.size(), 1u);
    // The register replaced, kept in the register's folder with the 7 notes.
    std::string guardado;
    for (const std::string& nome : pastaRegistro.Nomes()) {
        if (std::find(antes.begin(), antes.end(), nome) == antes.end()) {
            guardado = pastaRegistro.Caminho(nome);
        }
    }
    ASSERT_FALSE(guardado.empty());
    EXPECT_EQ(mensagens[0], "A cópia foi restaurada. O registro que ela substituiu foi guardado em "
                            "\"" +
                                guardado + "\".");
    TRegistroSqlite substituido(guardado);
    EXPECT_EQ(substituido.Totais({}).Mostradas.Quantidade, 7);
}

// A file that is not a backup is refused before the question, and the list
// stays as it was.
TEST_F(ArquivosNotasTeste, RestaurarArquivoQueNaoECopiaNaoPergunta) {
    AbrirNotas();
    const std::string falsa = Arquivo("falsa.db");
    GravarBytes(falsa, std::string(4096, 'x'));
    respostas = {falsa};
    QTest::mouseClick(Botao("btnRestaurar"), Qt::LeftButton);
    EXPECT_TRUE(perguntas.empty());
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].rfind(MensagemRegistro(sErroRestaurarCopia, falsa, nullptr), 0), 0u)
        << mensagens[0];
    EXPECT_EQ(Numeros(), maisNovasPrimeiro);
    EXPECT_EQ(LerBytes(falsa), std::string(4096, 'x'));
}

// Another copy of the program with the register open (its own window on
// the list): the restore is refused after the question with a message that
// names the register and says why, and both lists stay as they were.
TEST_F(ArquivosNotasTeste, RestaurarComOutraCopiaAbertaDizPorque) {
    AbrirNotas();
    const std::string copia = Arquivo("copia.db");
    respostas = {copia};
    QTest::mouseClick(Botao("btnCopia"), Qt::LeftButton);
    TRegistroSqlite outraCopia(caminhoRegistro);
    ASSERT_EQ(outraCopia.Listar({}, 0, 100).size(), maisNovasPrimeiro.size());
    Imprimir({Nota("104", "EDUARDO REIS", "", 2000, QDate(2026, 12, 10), QDate(2026, 12, 24))});
    AbrirNotas();
    mensagens.clear();
    respostas = {copia};
    QTest::mouseClick(Botao("btnRestaurar"), Qt::LeftButton);
    EXPECT_EQ(perguntas.size(), 1u);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0],
              "Não foi possível restaurar a cópia \"" + copia + "\" sobre o registro de notas \"" +
                  caminhoRegistro +
                  "\": outra cópia do programa está com ele aberto, neste computador ou em "
                  "outro que use a mesma pasta; feche as outras cópias e tente de novo");
    EXPECT_EQ(Numeros().front(), "104");
    EXPECT_EQ(outraCopia.Listar({}, 0, 100).size(), maisNovasPrimeiro.size() + 1);
}

// A damaged register is said once when the window opens, and again only
// when the user opens it again: the window works on, with an empty list,
// and the file is left as it was.
TEST_F(NotasJanelaTeste, RegistroDanificadoDizPorQueEAJanelaSegue) {
    const std::string lixo = "SQLite format 3" + std::string(8000, '\x5a');
    GravarBytes(caminhoRegistro, lixo);
    TformNotas& janela = AbrirNotas();
    QApplication::processEvents();
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens[0].find(caminhoRegistro), std::string::npos) << mensagens[0];
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(Numeros().empty());
    EXPECT_FALSE(Botao("btnSegundaVia")->isEnabled());
    // Typing a search does not say it at every key.
    Buscar(QStringLiteral("ana"));
    QApplication::processEvents();
    EXPECT_EQ(mensagens.size(), 1u);
    AbrirNotas();
    QApplication::processEvents();
    EXPECT_EQ(mensagens.size(), 2u);
    EXPECT_EQ(LerBytes(caminhoRegistro), lixo);
}

// Another copy of the program holding the register: the sqlite3 tool in a
// process of its own, in an exclusive transaction on the file until let go.
class TOutraCopia {
public:
    explicit TOutraCopia(const std::string& caminho) {
        processo_.setProgram(QStringLiteral("sqlite3"));
        processo_.setArguments({QString::fromStdString(caminho)});
        processo_.start();
        EXPECT_TRUE(processo_.waitForStarted());
        processo_.write("BEGIN EXCLUSIVE;\nINSERT INTO trabalhos (impresso_em, impressora) "
                        "VALUES ('2026-12-10T08:00:00', 'outra');\nSELECT 'segura';\n");
        while (!processo_.readAllStandardOutput().contains("segura")) {
            if (!processo_.waitForReadyRead(10000)) {
                ADD_FAILURE() << "o sqlite3 não segurou o registro";
                break;
            }
        }
    }
    ~TOutraCopia() {
        Soltar();
        processo_.closeWriteChannel();
        processo_.waitForFinished();
    }
    TOutraCopia(const TOutraCopia&) = delete;
    TOutraCopia& operator=(const TOutraCopia&) = delete;

    // Undoes its change and lets the register go.
    void Soltar() {
        if (!solto_) {
            solto_ = true;
            processo_.write("ROLLBACK;\n");
            processo_.waitForBytesWritten();
        }
    }

private:
    QProcess processo_;
    bool solto_ = false;
};

// The notice of a wait for the register, wherever it is.
QWidget* AvisoDeEspera() {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->objectName() == QStringLiteral("avisoEsperaRegistro")) {
            return janela;
        }
        if (auto* aviso = janela->findChild<QWidget*>(QStringLiteral("avisoEsperaRegistro"))) {
            return aviso;
        }
    }
    return nullptr;
}

// What the windows did while the register was waited for: paints, and the
// notice as it showed.
class TObservadorEspera : public QObject {
public:
    TObservadorEspera() {
        qApp->installEventFilter(this);
        relogio_.setInterval(20);
        QObject::connect(&relogio_, &QTimer::timeout, this, [this] { Olhar(); });
        relogio_.start();
    }
    ~TObservadorEspera() override { qApp->removeEventFilter(this); }

    int PinturasDe(const QWidget* janela) const { return pinturas_.value(janela, 0); }
    QString TextoDoAviso; // the notice's text, when it showed
    QWidget* PaiDoAviso = nullptr;
    bool ComCursorOcupado = false;
    // Called at each look once the notice shows.
    std::function<void()> AoAvisar;

private:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && objeto->isWidgetType()) {
            ++pinturas_[static_cast<QWidget*>(objeto)->window()];
        }
        return false;
    }
    void Olhar() {
        QWidget* aviso = AvisoDeEspera();
        if (aviso == nullptr || !aviso->isVisible()) {
            return;
        }
        TextoDoAviso = aviso->findChild<QLabel*>(QStringLiteral("lblEspera"))->text();
        PaiDoAviso = aviso->parentWidget();
        ComCursorOcupado = QApplication::overrideCursor() != nullptr &&
                           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        if (AoAvisar) {
            AoAvisar();
        }
    }
    QHash<const QWidget*, int> pinturas_;
    QTimer relogio_;
};

bool AvisoDeEsperaAberto() {
    return AvisoDeEspera() != nullptr;
}

// "Notas…" while another copy holds the register: the window shows and
// paints, a notice over it says what the program waits for, and once the other
// copy lets go the list comes, without a message.
TEST_F(NotasJanelaTeste, RegistroEmUsoEsperaComAJanelaPintadaEAvisada) {
    const TTroca espera(DefinirEsperaRegistro, std::chrono::milliseconds(20000));
    Abrir();
    TOutraCopia outra(caminhoRegistro);
    TObservadorEspera observador;
    int olhadas = 0;
    // Let go once the notice has shown for a while.
    observador.AoAvisar = [&] {
        if (++olhadas == 10) {
            outra.Soltar();
        }
    };
    TformNotas& janela = AbrirNotas();
    EXPECT_EQ(observador.TextoDoAviso, sEsperaRegistro.TextoQt());
    EXPECT_EQ(observador.PaiDoAviso, &janela);
    EXPECT_TRUE(observador.ComCursorOcupado);
    EXPECT_GT(observador.PinturasDe(&janela), 0);
    EXPECT_GE(olhadas, 10);
    EXPECT_EQ(Numeros(), maisNovasPrimeiro);
    EXPECT_EQ(Escolhida(), "103");
    EXPECT_TRUE(mensagens.empty());
    EXPECT_FALSE(AvisoDeEsperaAberto());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Held past the bound: the notice counts down to it, then the window says the
// register is in use and stays open; once let go, the list comes at the next
// search.
TEST_F(NotasJanelaTeste, RegistroEmUsoAlemDaEsperaDizPorQueEAJanelaSegue) {
    const TTroca espera(DefinirEsperaRegistro, std::chrono::milliseconds(1500));
    Abrir();
    std::optional<TOutraCopia> outra(std::in_place, caminhoRegistro);
    TObservadorEspera observador;
    int menorRestante = 1500;
    observador.AoAvisar = [&] {
        auto* barra = AvisoDeEspera()->findChild<QProgressBar*>(QStringLiteral("barEspera"));
        menorRestante = std::min(menorRestante, barra->maximum() - barra->value());
        EXPECT_EQ(barra->maximum(), 1500);
    };
    TformNotas& janela = AbrirNotas();
    QApplication::processEvents();
    EXPECT_FALSE(observador.TextoDoAviso.isEmpty());
    EXPECT_LT(menorRestante, 500);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0], MensagemRegistro(sErroAbrirRegistro, caminhoRegistro, &sMotivoEmUso));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(Numeros().empty());
    EXPECT_FALSE(AvisoDeEsperaAberto());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    outra.reset();
    Buscar(QStringLiteral("souza"));
    EXPECT_EQ(Numeros(), std::vector<std::string>{"102"});
}

// With no register yet (nothing printed), the window is empty and says so in
// its totals; opening it makes no file.
TEST_F(JanelaTeste, SemRegistroAJanelaAbreVaziaSemCriarOArquivo) {
    Abrir();
    QTest::mouseClick(controles->btnNotas, Qt::LeftButton);
    auto* janela = form->findChild<TformNotas*>();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; }));
    EXPECT_EQ(janela->findChild<QTableView*>()->model()->rowCount(), 0);
    EXPECT_EQ(janela->findChild<QLabel*>(QStringLiteral("lblMostradas"))->text(),
              QStringLiteral("Mostradas: nenhuma nota, total R$ 0,00, em aberto R$ 0,00"));
    EXPECT_FALSE(Existe(caminhoRegistro));
    EXPECT_TRUE(mensagens.empty());
}

// Payments as the user records them from the list: the dialog, the
// receipt that follows, the balance and the situation in the list, the
// history with a receipt printed again and a payment reversed, and the
// overdue view. Today is 10/12/2026.
class PagamentoJanelaTeste : public SegundaViaTeste {
protected:
    // Clicks the button and, once the modal dialog of type T is up, runs
    // passo on it; closes it after if passo left it open.
    template <typename T> void NoDialogo(QPushButton* botao, const std::function<void(T&)>& passo) {
        bool feito = false;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* dialogo = qobject_cast<T*>(QApplication::activeModalWidget());
            if (dialogo == nullptr || feito) {
                return;
            }
            feito = true;
            espera.stop();
            passo(*dialogo);
            if (dialogo->isVisible()) {
                dialogo->reject();
            }
        });
        espera.start(10);
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_TRUE(feito) << botao->objectName().toStdString();
    }

    // Records a payment of `valor` (typed over the balance; empty: the
    // balance as offered) on the chosen note with Enter.
    void Pagar(const QString& valor) {
        NoDialogo<TDialogoPagamento>(Botao("btnPagamento"), [&](TDialogoPagamento& d) {
            if (!valor.isEmpty()) {
                QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("edtValor")), valor);
            }
            QTest::keyClick(d.findChild<QLineEdit*>(QStringLiteral("edtValor")), Qt::Key_Return);
        });
    }

    std::vector<std::string> Linha(const std::string& numero) const {
        for (const auto& linha : Linhas()) {
            if (linha[0] == numero) {
                return linha;
            }
        }
        return {};
    }
};

TEST_F(PagamentoJanelaTeste, PagamentosReciboHistoricoEEstorno) {
    AbrirNotas();
    EscolherNumero("101"); // R$ 500,00, overdue since 02/11/2026

    // A receipt cancelled at the choice of printer: the payment stays.
    cancelar = true;
    Pagar(QStringLiteral("150"));
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(Linha("101")[6], "350,00");
    EXPECT_EQ(Linha("101")[7], "Vencida");
    cancelar = false;

    // A second partial payment, its receipt printed: partial, with what is left.
    Pagar(QStringLiteral("200"));
    ASSERT_TRUE(QFile::exists(Pdf(2)));
    std::vector<TPalavra> palavras = Palavras(Pdf(2));
    for (const char* texto : {"RECIBO", "200,00", "ANA LIMA", "parcial", "150,00"}) {
        EXPECT_TRUE(Procurar(palavras, texto)) << texto;
    }
    EXPECT_EQ(Linha("101")[6], "150,00");
    EXPECT_EQ(Rotulo("lblVencidas"), "Vencidas: 2 notas, R$ 250,00 em aberto");

    // The rest, as offered: paid to the centavo, and nothing more to pay.
    Pagar(QString());
    EXPECT_EQ(Linha("101")[6], "0,00");
    EXPECT_EQ(Linha("101")[7], "Paga");
    EXPECT_FALSE(Botao("btnPagamento")->isEnabled());
    EXPECT_EQ(Rotulo("lblVencidas"), "Vencidas: 1 nota, R$ 100,00 em aberto");

    // The history: the three payments, the last chosen; its receipt again,
    // then the first reversed with a reason, which the list then owes again.
    const int antes = escolhas;
    NoDialogo<TDialogoHistorico>(Botao("btnHistorico"), [&](TDialogoHistorico& h) {
        ASSERT_EQ(h.Pagamentos().size(), 3U);
        ASSERT_NE(h.Escolhido(), nullptr);
        EXPECT_EQ(h.Escolhido()->Centavos, 15000);
        h.findChild<QPushButton*>(QStringLiteral("btnReimprimir"))->click();
        EXPECT_EQ(escolhas, antes + 1);
        EXPECT_TRUE(QFile::exists(Pdf(escolhas)));

        h.Escolher(0);
        QTimer::singleShot(0, &h, [] {
            auto* pergunta = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(pergunta, nullptr);
            pergunta->setTextValue(QStringLiteral("cheque devolvido"));
            pergunta->accept();
        });
        h.findChild<QPushButton*>(QStringLiteral("btnEstornar"))->click();
        ASSERT_TRUE(h.Pagamentos()[0].Estorno);
        EXPECT_EQ(h.Pagamentos()[0].Estorno->Motivo, "cheque devolvido");
        auto* tabela = h.findChild<QTableWidget*>(QStringLiteral("tblPagamentos"));
        EXPECT_EQ(tabela->item(0, 5)->text(),
                  QStringLiteral("Estornado em 10/12/2026: cheque devolvido"));
        // A reversed payment is no receipt to print, nor to reverse again.
        h.Escolher(0);
        EXPECT_FALSE(h.findChild<QPushButton*>(QStringLiteral("btnEstornar"))->isEnabled());
    });
    EXPECT_EQ(Linha("101")[6], "150,00");
    EXPECT_EQ(Linha("101")[7], "Vencida");
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();

    // The overdue view: 101 (39 days late, R$ 150,00) and 200-1/3 (25 days).
    NoDialogo<TDialogoVencidas>(Botao("btnVencidas"), [](TDialogoVencidas& v) {
        const QAbstractItemModel* tabela =
            v.findChild<QTableView*>(QStringLiteral("tblVencidas"))->model();
        ASSERT_EQ(tabela->rowCount(), 2);
        auto celula = [&](int linha, int coluna) {
            return tabela->index(linha, coluna).data().toString();
        };
        EXPECT_EQ(celula(0, 0), QStringLiteral("101"));
        EXPECT_EQ(celula(0, 4), QStringLiteral("39"));
        EXPECT_EQ(celula(0, 5), QStringLiteral("150,00"));
        EXPECT_EQ(celula(1, 0), QStringLiteral("200-1/3"));
        EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("lblFaixa1"))->text(),
                  QStringLiteral("De 1 a 30 dias: 1 nota, R$ 100,00"));
        EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("lblFaixa2"))->text(),
                  QStringLiteral("De 31 a 60 dias: 1 nota, R$ 150,00"));
        EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("lblTotalVencidas"))->text(),
                  QStringLiteral("Total vencido: 2 notas, R$ 250,00"));
        // The customers, read once the dialog has painted.
        ASSERT_TRUE(QTest::qWaitFor([&v] { return v.DevedoresLidos(); }));
        EXPECT_EQ(v.findChild<QTableView*>(QStringLiteral("tblDevedores"))->model()->rowCount(), 2);
    });
}

// A register whose list of customers who owe fails, as a file that cannot
// be read makes it, or is first asked while a wait for the file is on.
class TRegistroDevedores final : public TRegistroEncaminhado {
public:
    TRegistroDevedores(std::string caminho, bool falha)
        : TRegistroEncaminhado(std::make_unique<TRegistroSqlite>(caminho)),
          caminho_(std::move(caminho)), falha_(falha) {}
    std::vector<TDevedor> Devedores() override {
        if (falha_) {
            throw ERegistro(MensagemRegistro(sErroLerRegistro, caminho_, &sMotivoEmUso));
        }
        if (vezes_++ == 0) {
            throw ERegistroOcupado("");
        }
        return Real().Devedores();
    }

private:
    std::string caminho_;
    bool falha_;
    int vezes_ = 0;
};

struct TCasoDevedores {
    const char* Nome;
    bool Falha;
    int Devedores;  // the rows listed once read
    bool DizAFalha; // the failure is said
};

class DevedoresJanelaTeste : public PagamentoJanelaTeste,
                             public testing::WithParamInterface<TCasoDevedores> {};

// The overdue view shows its notes and totals whatever the customers' list
// does; that list, read once the dialog has painted, is asked again after a
// wait and said when it fails, the rest of the view left as it is.
TEST_P(DevedoresJanelaTeste, ListaDosDevedoresLidaDepoisDaPintura) {
    const TCasoDevedores& caso = GetParam();
    const TTroca<TFabricaRegistro> fabrica{
        DefinirFabricaRegistro, [this, &caso] {
            return std::unique_ptr<TRegistro>(
                std::make_unique<TRegistroDevedores>(caminhoRegistro, caso.Falha));
        }};
    AbrirNotas();
    NoDialogo<TDialogoVencidas>(Botao("btnVencidas"), [&caso](TDialogoVencidas& v) {
        EXPECT_EQ(v.findChild<QTableView*>(QStringLiteral("tblVencidas"))->model()->rowCount(), 2);
        EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("lblTotalVencidas"))->text(),
                  QStringLiteral("Total vencido: 2 notas, R$ 600,00"));
        ASSERT_TRUE(QTest::qWaitFor([&v] { return v.DevedoresLidos(); }));
        const QAbstractItemModel* devedores =
            v.findChild<QTableView*>(QStringLiteral("tblDevedores"))->model();
        ASSERT_EQ(devedores->rowCount(), caso.Devedores);
        if (caso.Devedores > 0) {
            // ANA LIMA's R$ 500,00 first, then ÂNGELA MÜLLER's R$ 100,00.
            EXPECT_EQ(devedores->index(0, 0).data().toString(), QStringLiteral("ANA LIMA"));
            EXPECT_EQ(devedores->index(0, 1).data().toString(), QStringLiteral("529.982.247-25"));
            EXPECT_EQ(devedores->index(0, 3).data().toString(), QStringLiteral("500,00"));
            EXPECT_EQ(devedores->index(1, 0).data().toString(), QStringLiteral("ÂNGELA MÜLLER"));
            EXPECT_EQ(devedores->index(1, 2).data().toString(), QStringLiteral("300,00"));
            EXPECT_EQ(devedores->index(1, 3).data().toString(), QStringLiteral("100,00"));
        }
        EXPECT_TRUE(v.isVisible());
    });
    const ERegistro erro(MensagemRegistro(sErroLerRegistro, caminhoRegistro, &sMotivoEmUso));
    EXPECT_EQ(mensagens,
              caso.DizAFalha ? std::vector<std::string>{erro.what()} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Casos, DevedoresJanelaTeste,
                         testing::Values(TCasoDevedores{"Ocupado", false, 2, false},
                                         TCasoDevedores{"Falha", true, 0, true}),
                         [](const auto& caso) { return std::string(caso.param.Nome); });

// The payment that settles a note says so; a receipt printed again from the
// history is a copy marked "2ª VIA" with the day, and once another payment of
// the note has been reversed it also says so and what is open that day,
// beside the balance it stated; a payment another copy of the program
// reversed meanwhile prints no receipt. Today is 10/12/2026.
// A late note printed with a fine of 2% and interest of 1% a month: R$ 150,00
// due 01/12/2026 owes on 10/12/2026 R$ 3,00 of fine and 9 days of R$ 0,05.
// R$ 100,00 paid settles them first: the receipt itemises the payment and
// the principal it left, and the history shows each payment's parts, a
// waiver with its reason.
TEST_F(PagamentoJanelaTeste, ReciboEHistoricoComEncargos) {
    int64_t dispensada = 0;
    {
        TRegistroSqlite registro(caminhoRegistro);
        for (const char* numero : {"104", "105"}) {
            TTrabalhoImpresso trabalho{{}, "PDF"};
            trabalho.Notas.push_back({Nota(numero, "DORA REIS", "52998224725", 15000,
                                           QDate(2026, 11, 1), QDate(2026, 12, 1))});
            trabalho.Encargos = {200, 100};
            dispensada = registro.Registrar(trabalho).at(0);
        }
        registro.RegistrarPagamento(dispensada, 15000, QDate(2026, 12, 10), "", std::nullopt,
                                    {345, "Cliente antigo"});
    }
    AbrirNotas();
    EscolherNumero("104");
    Pagar(QStringLiteral("100"));
    ASSERT_EQ(escolhas, 1);
    const std::vector<TPalavra> recibo = Palavras(Pdf(1));
    for (const char* texto :
         {"R$ 100,00",
          "referente ao pagamento parcial da nota promissória nº 104, vencimento 01/12/2026.",
          "Principal: R$ 96,55", "Multa: R$ 3,00", "Juros: R$ 0,45", "Total pago: R$ 100,00",
          "Principal em aberto após este pagamento: R$ 53,45"}) {
        EXPECT_TRUE(Procurar(recibo, texto)) << texto;
    }
    EXPECT_FALSE(Procurar(recibo, "Dispensado:"));
    EXPECT_EQ(Linha("104")[6], "53,45");

    NoDialogo<TDialogoHistorico>(Botao("btnHistorico"), [&](TDialogoHistorico& h) {
        auto* tabela = h.findChild<QTableWidget*>(QStringLiteral("tblPagamentos"));
        ASSERT_EQ(tabela->columnCount(), 10);
        std::vector<QString> titulos, celulas;
        for (int c = 0; c < tabela->columnCount(); ++c) {
            titulos.push_back(tabela->horizontalHeaderItem(c)->text());
            celulas.push_back(tabela->item(0, c)->text());
        }
        EXPECT_EQ(titulos,
                  (std::vector<QString>{QStringLiteral("Recibo"), QStringLiteral("Data"),
                                        QStringLiteral("Valor"), QStringLiteral("Principal pago"),
                                        QStringLiteral("Multa paga"), QStringLiteral("Juros pagos"),
                                        QStringLiteral("Encargos dispensados"),
                                        QStringLiteral("Principal depois"),
                                        QStringLiteral("Observação"), QStringLiteral("Estorno")}));
        EXPECT_EQ(std::vector<QString>(celulas.begin() + 2, celulas.begin() + 8),
                  (std::vector<QString>{QStringLiteral("100,00"), QStringLiteral("96,55"),
                                        QStringLiteral("3,00"), QStringLiteral("0,45"), QString(),
                                        QStringLiteral("53,45")}));
    });

    // The note whose charges were waived: its copy says what was.
    EscolherNumero("105");
    NoDialogo<TDialogoHistorico>(Botao("btnHistorico"), [&](TDialogoHistorico& h) {
        auto* tabela = h.findChild<QTableWidget*>(QStringLiteral("tblPagamentos"));
        EXPECT_EQ(tabela->item(0, 6)->text(), QStringLiteral("3,45 (Cliente antigo)"));
        h.Escolher(0);
        h.findChild<QPushButton*>(QStringLiteral("btnReimprimir"))->click();
    });
    ASSERT_EQ(escolhas, 2);
    const std::vector<TPalavra> copia = Palavras(Pdf(2));
    for (const char* texto :
         {"referente ao pagamento total da nota promissória nº 105, vencimento 01/12/2026.",
          "Principal: R$ 150,00", "Multa: R$ 0,00", "Juros: R$ 0,00", "Dispensado: R$ 3,45",
          "Total pago: R$ 150,00", "Principal em aberto após este pagamento: R$ 0,00", "2ª VIA"}) {
        EXPECT_TRUE(Procurar(copia, texto)) << texto;
    }
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
}

// Through the window: a late note's payment dialog proposes the day's total
// with its three parts, and the cashier waives the charges with a reason;
// the note is paid off by its principal alone.
TEST_F(PagamentoJanelaTeste, PagamentoComEncargosDispensadosPelaJanela) {
    {
        TTrabalhoImpresso trabalho{{}, "PDF"};
        trabalho.Notas.push_back({Nota("106", "DORA REIS", "52998224725", 15000, QDate(2026, 11, 1),
                                       QDate(2026, 12, 1))});
        trabalho.Encargos = {200, 100};
        TRegistroSqlite(caminhoRegistro).Registrar(trabalho);
    }
    AbrirNotas();
    EscolherNumero("106");
    const auto texto = [](TDialogoPagamento& d, const char* nome) {
        return d.findChild<QLabel*>(QString::fromLatin1(nome))->text();
    };
    NoDialogo<TDialogoPagamento>(Botao("btnPagamento"), [&](TDialogoPagamento& d) {
        // 10/12/2026: 2% of 150,00 and 9 days at 1% a month on it.
        auto* valor = d.findChild<QLineEdit*>(QStringLiteral("edtValor"));
        EXPECT_EQ(valor->text(), QStringLiteral("153,45"));
        EXPECT_EQ(texto(d, "lblPrincipal"), QStringLiteral("R$ 150,00"));
        EXPECT_EQ(texto(d, "lblMulta"), QStringLiteral("R$ 3,00"));
        EXPECT_EQ(texto(d, "lblJuros"), QStringLiteral("R$ 0,45"));
        EXPECT_EQ(texto(d, "lblTotal"), QStringLiteral("R$ 153,45"));
        d.findChild<QCheckBox*>(QStringLiteral("chkDispensar"))->setChecked(true);
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("edtMotivoDispensa")),
                         QStringLiteral("Cliente antigo"));
        valor->selectAll();
        QTest::keyClicks(valor, QStringLiteral("150"));
        QTest::keyClick(valor, Qt::Key_Return);
    });
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_EQ(Linha("106")[6], "0,00");
    EXPECT_EQ(Linha("106")[8], "Paga");
    const std::vector<TPagamento> pagos =
        TRegistroSqlite(caminhoRegistro)
            .Pagamentos(TRegistroSqlite(caminhoRegistro).Listar({}, 0, 1).at(0).Id);
    ASSERT_EQ(pagos.size(), 1U);
    EXPECT_EQ(pagos[0].Centavos, 15000);
    EXPECT_EQ(pagos[0].Principal(), 15000);
    EXPECT_EQ(pagos[0].Dispensado, 345);
    EXPECT_EQ(pagos[0].MotivoDispensa, "Cliente antigo");
}

TEST_F(PagamentoJanelaTeste, QuitacaoESegundaViaDoRecibo) {
    AbrirNotas();
    EscolherNumero("101"); // R$ 500,00
    Pagar(QStringLiteral("150"));
    Pagar(QStringLiteral("200"));
    Pagar(QString()); // the R$ 150,00 left
    ASSERT_EQ(escolhas, 3);
    const auto palavras = [&](int n) {
        EXPECT_TRUE(QFile::exists(Pdf(n))) << n;
        return Palavras(Pdf(n));
    };
    const std::string estornoDepois =
        "Depois deste pagamento, outro pagamento desta nota foi estornado.";
    std::vector<TPalavra> quitacao = palavras(3);
    EXPECT_TRUE(Procurar(quitacao, "referente ao pagamento do saldo e à quitação da nota "
                                   "promissória nº 101, vencimento 01/11/2026."));
    EXPECT_TRUE(Procurar(quitacao, "Saldo em aberto após este pagamento: R$ 0,00"));
    for (const char* nao : {"parcial", "2ª", "Reimpresso"}) {
        EXPECT_FALSE(Procurar(quitacao, nao)) << nao;
    }

    NoDialogo<TDialogoHistorico>(Botao("btnHistorico"), [&](TDialogoHistorico& h) {
        auto* reimprimir = h.findChild<QPushButton*>(QStringLiteral("btnReimprimir"));
        ASSERT_EQ(h.Pagamentos().size(), 3U);
        // The settling payment's copy, nothing reversed yet: the same receipt, marked.
        h.Escolher(2);
        reimprimir->click();
        ASSERT_EQ(escolhas, 4);
        std::vector<TPalavra> copia = palavras(4);
        for (const std::string& texto :
             {std::string("2ª VIA"), std::string("Reimpresso em 10/12/2026"),
              std::string("referente ao pagamento do saldo e à quitação"),
              std::string("Saldo em aberto após este pagamento: R$ 0,00")}) {
            EXPECT_TRUE(Procurar(copia, texto)) << texto;
        }
        EXPECT_FALSE(Procurar(copia, "estornado."));

        // The first payment reversed: R$ 150,00 is owed again, and the copy says so.
        h.Escolher(0);
        QTimer::singleShot(0, &h, [] {
            auto* pergunta = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(pergunta, nullptr);
            pergunta->setTextValue(QStringLiteral("cheque devolvido"));
            pergunta->accept();
        });
        h.findChild<QPushButton*>(QStringLiteral("btnEstornar"))->click();
        h.Escolher(2);
        reimprimir->click();
        ASSERT_EQ(escolhas, 5);
        copia = palavras(5);
        for (const std::string& texto :
             {std::string("2ª VIA"), std::string("Reimpresso em 10/12/2026"),
              std::string("Saldo em aberto após este pagamento: R$ 0,00"), estornoDepois,
              std::string("Saldo em aberto em 10/12/2026: R$ 150,00")}) {
            EXPECT_TRUE(Procurar(copia, texto)) << texto;
        }

        // The second payment reversed by another copy of the program while
        // the history shows it: no receipt, the reason, the history read again.
        const int64_t segundo = h.Pagamentos()[1].Id;
        {
            const TRelogioFixo depois(QDateTime(QDate(2026, 12, 10), QTime(18, 0)));
            TRegistroSqlite outraCopia(caminhoRegistro);
            outraCopia.EstornarPagamento(segundo, "lançado em dobro");
        }
        h.Escolher(1);
        ASSERT_TRUE(reimprimir->isEnabled());
        reimprimir->click();
        EXPECT_EQ(escolhas, 5);
        ASSERT_EQ(mensagens.size(), 1U);
        EXPECT_EQ(mensagens[0], "O recibo nº " + std::to_string(segundo) +
                                    " não é impresso de novo: o pagamento dele foi estornado "
                                    "em 10/12/2026.");
        EXPECT_TRUE(h.Pagamentos()[1].Estorno);
        EXPECT_FALSE(reimprimir->isEnabled());
    });
    EXPECT_EQ(Linha("101")[6], "350,00");
}

} // namespace

namespace {

// A payment above the balance is refused in a message whose amounts keep
// their "R$" on the same line (a no-break space between them).
TEST_F(PagamentoJanelaTeste, PagamentoAcimaDoSaldoDizOsValoresInteiros) {
    AbrirNotas();
    EscolherNumero("101");
    Pagar(QStringLiteral("600"));
    EXPECT_EQ(mensagens, std::vector<std::string>{"O valor pago, R$\u00A0600,00, é maior que o "
                                                  "saldo em aberto da nota, R$\u00A0500,00."});
    EXPECT_EQ(Linha("101")[6], "500,00");
}

} // namespace

namespace {

// Pagamentos… opened from the list with the keys and closed with Escape: the
// note chosen before stays chosen, shown as chosen in the list that has the
// keyboard again, and the arrows go on from it.
TEST_F(PagamentoJanelaTeste, DepoisDosPagamentosANotaSegueEscolhidaNaLista) {
    TformNotas& janela = AbrirNotas();
    EscolherNumero("102");
    ASSERT_EQ(Foco(), Tabela());
    bool aberto = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto* historico = qobject_cast<TDialogoHistorico*>(QApplication::activeModalWidget());
        if (historico != nullptr && QApplication::focusWidget() != nullptr &&
            QApplication::focusWidget()->window() == historico) {
            aberto = true;
            espera.stop();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
    });
    espera.start(10);
    // Tab from the list to Nova nota, then to the third button after it.
    for (int i = 0; i < 4; ++i) {
        Tecla(Qt::Key_Tab);
    }
    ASSERT_EQ(Foco(), Botao("btnHistorico"));
    Tecla(Qt::Key_Space);
    EXPECT_TRUE(aberto);
    ASSERT_TRUE(Ativa(&janela));
    EXPECT_EQ(Escolhida(), "102");
    const QModelIndexList escolhidas = Tabela()->selectionModel()->selectedRows();
    ASSERT_EQ(escolhidas.size(), 1);
    EXPECT_EQ(Tabela()->currentIndex().row(), escolhidas.front().row());
    EXPECT_EQ(Foco(), Tabela());
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Escolhida(), "101");
}

// A note printed with terms owes its charges beside its balance, and the
// totals say what the list owes of them; a click on that column's header
// sorts nothing. (Without such notes, as in every other test here, neither
// the column nor the line shows.)
TEST_F(NotasJanelaTeste, EncargosAoLadoDoSaldoENosTotais) {
    TTrabalhoImpresso trabalho{{}, "PDF"};
    trabalho.Notas.push_back(
        {Nota("105", "DIEGO ALVES", "", 15000, QDate(2026, 11, 1), QDate(2026, 12, 1))});
    trabalho.Encargos = {200, 100};
    TRegistroSqlite(caminhoRegistro).Registrar(trabalho);
    AbrirNotas();
    ASSERT_FALSE(Tabela()->isColumnHidden(TModeloNotas::ValorAtualizado));
    const auto linha = [this](const std::string& numero) {
        for (const auto& l : Linhas()) {
            if (l[0] == numero) {
                return l;
            }
        }
        return std::vector<std::string>{};
    };
    // 2% of 150,00, and 9 days at 1% a month on it: 3,00 + 0,45.
    EXPECT_EQ(linha("105"),
              (std::vector<std::string>{"105", "DIEGO ALVES", "", "01/11/2026", "01/12/2026",
                                        "150,00", "150,00", "153,45", "Vencida"}));
    EXPECT_EQ(linha("101")[7], "500,00") << "a note without terms owes its balance";
    EXPECT_FALSE(Em<QLabel>("lblEncargos")->isHidden());
    EXPECT_EQ(Rotulo("lblEncargos"), "Encargos devidos hoje: R$ 3,45");
    const std::vector<std::string> antes = Numeros();
    ClicarCabecalho(TModeloNotas::ValorAtualizado);
    EXPECT_EQ(Numeros(), antes);
    EXPECT_EQ(Tabela()->horizontalHeader()->sortIndicatorSection(), -1);
    // The other columns still sort.
    ClicarCabecalho(TModeloNotas::Valor);
    EXPECT_EQ(Tabela()->horizontalHeader()->sortIndicatorSection(), TModeloNotas::Valor);
    ClicarCabecalho(TModeloNotas::ValorAtualizado);
    EXPECT_EQ(Tabela()->horizontalHeader()->sortIndicatorSection(), TModeloNotas::Valor);
}

} // namespace
