// The main window as a user meets it: start, typing, the date pickers, the
// tab order, the default button and closing.

#include "app/controles/uSeletorData.h"
#include "platform/core/uAplicacao.h"
#include "platform/core/uRelogio.h"
#include "platform/gui/uTela.h"
#include "tests/app/uJanelaTeste.h"
#include "tests/comum/uNomeCaso.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>

#include <array>
#include <fstream>
#include <sstream>

namespace {

// The window's controls in the order Tab visits them.
std::vector<QWidget*> OrdemDeTab(TControlesJanela& ui) {
    return {ui.edtNumero,
            ui.dtpData_Emissao,
            ui.dtpData_Vencimento,
            ui.edtValor,
            ui.edtCredor_Nome,
            ui.edtCredor_CPF_CNPJ,
            ui.edtPraca_Pagto,
            ui.edtEmitente_Nome,
            ui.edtEmitente_CPF_CNPJ,
            ui.edtEmitente_Endereco,
            ui.btnImprimir,
            ui.btnSair,
            ui.btnCarne,
            ui.btnNotas};
}

std::string LerArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(JanelaTeste, ComecaVaziaComFocoNoNumeroEVersaoNaLegenda) {
    TControlesJanela& ui = Abrir();
    for (QLineEdit* e :
         {ui.edtNumero, ui.edtValor, ui.edtCredor_Nome, ui.edtCredor_CPF_CNPJ, ui.edtPraca_Pagto,
          ui.edtEmitente_Nome, ui.edtEmitente_CPF_CNPJ, ui.edtEmitente_Endereco}) {
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    }
    EXPECT_TRUE(ui.mmoValorExtenso->toPlainText().isEmpty());
    EXPECT_FALSE(ui.dtpData_Emissao->Data());
    EXPECT_FALSE(ui.dtpData_Vencimento->Data());
    EXPECT_EQ(ui.dtpData_Emissao->text(), QStringLiteral("NULL"));
    EXPECT_EQ(ui.dtpData_Vencimento->text(), QStringLiteral("NULL"));
    EXPECT_EQ(Foco(), ui.edtNumero);
    // This test program carries no version record: its name and 0.0.0.0.
    EXPECT_EQ(form->windowTitle().toStdString(), TituloAplicacao() + " 0.0.0.0");
    EXPECT_EQ(form->size(), QSize(600, 521));
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(JanelaTeste, EdicoesMostramEmMaiusculasOQueSeDigita) {
    TControlesJanela& ui = Abrir();
    Focar(ui.edtCredor_Nome);
    Digitar(QStringLiteral("joão da silva"));
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("JOÃO DA SILVA"));

    // The caret stays where the user put it.
    Focar(ui.edtPraca_Pagto);
    Digitar(QStringLiteral("ão paulo"));
    Tecla(Qt::Key_Home);
    Digitar(QStringLiteral("s"));
    EXPECT_EQ(ui.edtPraca_Pagto->text(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(ui.edtPraca_Pagto->cursorPosition(), 1);

    // Text set by the program follows the same rule.
    ui.edtEmitente_Endereco->setText(QStringLiteral("rua são joão, 12"));
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QStringLiteral("RUA SÃO JOÃO, 12"));

    // Pasted text too.
    Focar(ui.edtEmitente_Nome);
    ui.edtEmitente_Nome->insert(QStringLiteral("ação"));
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("AÇÃO"));
}

TEST_F(JanelaTeste, NumeroAceitaDezCaracteres) {
    TControlesJanela& ui = Abrir();
    Digitar(QStringLiteral("abcdefghijk"));
    EXPECT_EQ(ui.edtNumero->text(), QStringLiteral("ABCDEFGHIJ"));
    // Characters, not UTF-16 units or bytes: ten accented letters fit.
    ui.edtNumero->clear();
    Digitar(QStringLiteral("ããããããããããã"));
    EXPECT_EQ(ui.edtNumero->text(), QStringLiteral("ÃÃÃÃÃÃÃÃÃÃ"));
}

TEST_F(JanelaTeste, TabPercorreAOrdemSemEntrarNoMemo) {
    TControlesJanela& ui = Abrir();
    const std::vector<QWidget*> ordem = OrdemDeTab(ui);
    for (size_t volta = 0; volta < 2; ++volta) {
        for (size_t i = 0; i < ordem.size(); ++i) {
            EXPECT_EQ(Foco(), ordem[i]) << "volta " << volta << ", passo " << i << ": "
                                        << Foco()->objectName().toStdString();
            Tecla(Qt::Key_Tab);
        }
    }
    EXPECT_EQ(Foco(), ui.edtNumero);
    // And backwards.
    Tecla(Qt::Key_Backtab);
    EXPECT_EQ(Foco(), ui.btnNotas);
}

TEST_F(JanelaTeste, SetaNoSeletorVazioPoeAData) {
    const TRelogioFixo relogio(QDate(2026, 12, 31));
    TControlesJanela& ui = Abrir();
    Focar(ui.dtpData_Emissao);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(ui.dtpData_Emissao->Data(), QDate(2026, 12, 31));
    Focar(ui.dtpData_Vencimento);
    Tecla(Qt::Key_Down);
    EXPECT_EQ(ui.dtpData_Vencimento->Data(), QDate(2026, 12, 31));
    // On a date, the arrows step the part under the caret: the day first.
    Tecla(Qt::Key_Up);
    EXPECT_EQ(ui.dtpData_Vencimento->Data(), QDate(2027, 1, 1));
    Focar(ui.edtValor);
    EXPECT_EQ(ui.dtpData_Vencimento->text(), QStringLiteral("01/01/2027"));
}

// The picker's rules run in their own table, without a window: here, one date
// typed and taken when Tab leaves the picker, and one kept as typed, in red.
struct TCasoData {
    const char* Nome;
    const char* Digitado;
    QDate Esperada;                 // invalid: the picker holds no date
    const char* Invalida = nullptr; // what it keeps showing, in red, when it makes no date
};

class SeletorDigitado : public JanelaTeste, public testing::WithParamInterface<TCasoData> {};

TEST_P(SeletorDigitado, DataDigitadaPorInteiro) {
    TControlesJanela& ui = Abrir();
    Focar(ui.dtpData_Vencimento);
    Digitar(QString::fromUtf8(GetParam().Digitado));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), ui.edtValor) << "Tab leaves the picker in one stop";
    const QDate esperada = GetParam().Esperada;
    TSeletorData* seletor = ui.dtpData_Vencimento;
    const QColor corDaJanela = form->palette().color(QPalette::Text);
    if (esperada.isValid()) {
        EXPECT_EQ(seletor->Data(), esperada);
        EXPECT_EQ(seletor->text(), esperada.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_FALSE(seletor->Invalida());
        EXPECT_EQ(seletor->palette().color(QPalette::Text), corDaJanela);
        EXPECT_TRUE(seletor->toolTip().isEmpty());
    } else {
        EXPECT_FALSE(seletor->Data());
        EXPECT_TRUE(seletor->Invalida());
        EXPECT_EQ(seletor->text(), QString::fromUtf8(GetParam().Invalida));
        EXPECT_EQ(seletor->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(seletor->toolTip(), sDataInvalidaDica.TextoQt());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SeletorDigitado,
    testing::Values(TCasoData{"ComBarras", "25/12/2026", QDate(2026, 12, 25)},
                    TCasoData{"MesTreze", "15/13/2026", QDate(), "15/13/2026"},
                    TCasoData{"VinteENoveDeFevereiro", "29022027", QDate(), "29/02/2027"},
                    TCasoData{"TrintaEUmDeAbril", "31042027", QDate(), "31/04/2027"},
                    TCasoData{"Dia35", "35012027", QDate(), "35/01/2027"},
                    TCasoData{"Dia39", "39022027", QDate(), "39/02/2027"},
                    TCasoData{"VinteENoveDeFevereiroBissexto", "29022028", QDate(2028, 2, 29)}),
    NomeDoCaso());

// A paste is read for the date it holds, at once.
TEST_F(JanelaTeste, DataColadaNoSeletor) {
    TControlesJanela& ui = Abrir();
    Focar(ui.dtpData_Emissao);
    Colar(QStringLiteral("vence em 2.3.2027"));
    EXPECT_EQ(ui.dtpData_Emissao->Data(), QDate(2027, 3, 2));
    EXPECT_EQ(ui.dtpData_Emissao->text(), QStringLiteral("02/03/2027"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.dtpData_Emissao->Data(), QDate(2027, 3, 2));
    EXPECT_EQ(ui.dtpData_Emissao->text(), QStringLiteral("02/03/2027"));
}

TEST_F(JanelaTeste, DigitarSobreUmaDataSubstituiATodaAData) {
    TControlesJanela& ui = Abrir();
    ui.dtpData_Emissao->DefinirData(QDate(2020, 5, 17));
    Focar(ui.dtpData_Emissao);
    Digitar(QStringLiteral("03/04/2025"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.dtpData_Emissao->Data(), QDate(2025, 4, 3));
    // Clearing every part empties the picker again.
    Focar(ui.dtpData_Emissao);
    for (int i = 0; i < 3; ++i) {
        Tecla(Qt::Key_Delete);
        Tecla(Qt::Key_Right);
    }
    Tecla(Qt::Key_Tab);
    EXPECT_FALSE(ui.dtpData_Emissao->Data());
    EXPECT_EQ(ui.dtpData_Emissao->text(), QStringLiteral("NULL"));
}

// A date that cannot exist replaces the one the picker had, stays in sight as
// typed until it is corrected, and is corrected part by part.
TEST_F(JanelaTeste, DataQueNaoExisteFicaAteSerCorrigida) {
    const TRelogioFixo relogio(QDate(2026, 3, 14));
    TControlesJanela& ui = Abrir();
    TSeletorData* seletor = ui.dtpData_Emissao;
    seletor->DefinirData(QDate(2026, 5, 17));
    Focar(seletor);
    Digitar(QStringLiteral("15/13/2026"));
    Tecla(Qt::Key_Tab);
    EXPECT_FALSE(seletor->Data()) << "the date before is not kept";
    EXPECT_TRUE(seletor->Invalida());
    EXPECT_EQ(seletor->text(), QStringLiteral("15/13/2026"));

    // Back in it, the parts are the ones typed; the month alone is retyped.
    Tecla(Qt::Key_Backtab);
    EXPECT_EQ(Foco(), seletor);
    EXPECT_EQ(seletor->text(), QStringLiteral("15/13/2026"));
    EXPECT_EQ(seletor->palette().color(QPalette::Text), QColor(255, 0, 0));
    Tecla(Qt::Key_Right);
    Digitar(QStringLiteral("0"));
    EXPECT_EQ(seletor->palette().color(QPalette::Text), QColor(255, 0, 0));
    Digitar(QStringLiteral("2"));
    EXPECT_NE(seletor->palette().color(QPalette::Text), QColor(255, 0, 0))
        << "the mark goes as soon as the parts make a date";
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(seletor->Data(), QDate(2026, 2, 15));
    EXPECT_FALSE(seletor->Invalida());
    EXPECT_TRUE(seletor->toolTip().isEmpty());

    // A click in another part keeps what was typed in this one.
    Tecla(Qt::Key_Backtab);
    Digitar(QStringLiteral("3"));
    QTest::mouseClick(seletor, Qt::LeftButton, {}, QPoint(seletor->width() - 30, 5));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(seletor->Data(), QDate(2026, 2, 3));

    // The arrows and the program give a date again.
    Tecla(Qt::Key_Backtab);
    Digitar(QStringLiteral("00"));
    Tecla(Qt::Key_Tab);
    ASSERT_TRUE(seletor->Invalida());
    Tecla(Qt::Key_Backtab);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(seletor->Data(), QDate(2026, 3, 14)) << "today";
    EXPECT_FALSE(seletor->Invalida());
    Digitar(QStringLiteral("00000000"));
    Tecla(Qt::Key_Tab);
    ASSERT_TRUE(seletor->Invalida());
    seletor->DefinirData(QDate(2027, 1, 2));
    EXPECT_FALSE(seletor->Invalida());
    EXPECT_EQ(seletor->text(), QStringLiteral("02/01/2027"));
    EXPECT_NE(seletor->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(JanelaTeste, EnterNumaEdicaoExecutaOImprimir) {
    TControlesJanela& ui = Abrir();
    QSignalSpy cliques(ui.btnImprimir, &QPushButton::clicked);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(cliques.count(), 1);
    // The print command ran: with no amount it reports it and focuses the field.
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0], "Valor inválido: 0,00");
    EXPECT_EQ(Foco(), ui.edtValor);
    // Enter in a date picker too.
    Focar(ui.dtpData_Emissao);
    Tecla(Qt::Key_Enter);
    EXPECT_EQ(cliques.count(), 2);
}

TEST_F(JanelaTeste, EscapeNaoFazNada) {
    Abrir();
    Tecla(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(JanelaTeste, SairEBotaoDeFecharGravamOsCampos) {
    for (const bool peloSair : {true, false}) {
        TControlesJanela& ui = Abrir();
        ui.edtCredor_Nome->setText(peloSair ? QStringLiteral("sair") : QStringLiteral("fechar"));
        if (peloSair) {
            QTest::mouseClick(ui.btnSair, Qt::LeftButton);
        } else {
            form->close(); // the title-bar button's path
        }
        EXPECT_FALSE(form->isVisible());
        const std::string ini = LerArquivo(CaminhoConfig());
        EXPECT_NE(ini.find(peloSair ? "Credor_Nome=SAIR\r\n" : "Credor_Nome=FECHAR\r\n"),
                  std::string::npos)
            << ini;
        form.reset();
        QFile::remove(QString::fromStdString(CaminhoConfig()));
    }
}

TEST_F(JanelaTeste, CamposLembradosVoltamNaProximaAbertura) {
    {
        TControlesJanela& ui = Abrir();
        ui.edtCredor_Nome->setText(QStringLiteral("josé"));
        ui.edtCredor_CPF_CNPJ->setText(QStringLiteral("11144477735"));
        ui.edtPraca_Pagto->setText(QStringLiteral("são paulo"));
        ui.edtEmitente_Nome->setText(QStringLiteral("maria"));
        ui.edtEmitente_CPF_CNPJ->setText(QStringLiteral("11.222.333/0001-81"));
        ui.edtEmitente_Endereco->setText(QStringLiteral("rua a, 1"));
        ui.edtNumero->setText(QStringLiteral("7"));
        form->close();
        form.reset();
    }
    TControlesJanela& ui = Abrir();
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("JOSÉ"));
    EXPECT_EQ(ui.edtCredor_CPF_CNPJ->text(), QStringLiteral("11144477735")); // not masked on load
    EXPECT_EQ(ui.edtPraca_Pagto->text(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("MARIA"));
    EXPECT_EQ(ui.edtEmitente_CPF_CNPJ->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(ui.edtEmitente_Endereco->text(), QStringLiteral("RUA A, 1"));
    EXPECT_TRUE(ui.edtNumero->text().isEmpty());
}

TEST_F(JanelaTeste, TextosLongosLembradosMostramOComeco) {
    const std::string longo =
        "RUA DOS BANDEIRANTES DO SERTAO, 1234, APARTAMENTO 56, BLOCO B, JARDIM DAS "
        "PALMEIRAS, SAO JOSE DOS CAMPOS";
    SalvarConfig(CaminhoConfig(), {longo, longo, longo, longo, longo, longo}, {});
    TControlesJanela& ui = Abrir();
    for (QLineEdit* e : {ui.edtCredor_Nome, ui.edtCredor_CPF_CNPJ, ui.edtPraca_Pagto,
                         ui.edtEmitente_Nome, ui.edtEmitente_CPF_CNPJ, ui.edtEmitente_Endereco}) {
        const std::string nome = e->objectName().toStdString();
        ASSERT_EQ(e->text().toStdString(), longo) << nome;
        ASSERT_GT(e->fontMetrics().horizontalAdvance(e->text()), e->width()) << nome;
        EXPECT_EQ(e->cursorPosition(), 0) << nome;
        // Painted, the field scrolls its text to the caret: the start shows.
        e->repaint();
        EXPECT_LT(e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), e->width() / 4)
            << nome;
    }
}

TEST_F(JanelaTeste, TextosLembradosAlemDoLimiteDoQtVoltamEVaoInteiros) {
    // Each value passes the 32,767 UTF-16 units where a QLineEdit stops by
    // default, with accents and a character outside the BMP in it.
    const QString trecho = QStringLiteral(" são paulo \U0001D11E");
    const std::array<const char*, 6> chaves{
        "Credor_Nome",   "Credor_CPF_CNPJ",   "Praca",
        "Emitente_Nome", "Emitente_CPF_CNPJ", "Emitente_Endereco"};
    std::array<QString, 6> valores;
    std::string arquivo = "[Config]\r\n";
    for (std::size_t i = 0; i < chaves.size(); ++i) {
        valores[i] = QString::fromLatin1(chaves[i]) + trecho.repeated(3000);
        ASSERT_GT(valores[i].size(), 32767);
        arquivo += std::string(chaves[i]) + "=" + valores[i].toStdString() + "\r\n";
    }
    { std::ofstream(CaminhoConfig(), std::ios::binary) << arquivo; }

    TControlesJanela& ui = Abrir();
    const std::array<TEditMaiusculas*, 6> campos{ui.edtCredor_Nome,       ui.edtCredor_CPF_CNPJ,
                                                 ui.edtPraca_Pagto,       ui.edtEmitente_Nome,
                                                 ui.edtEmitente_CPF_CNPJ, ui.edtEmitente_Endereco};
    for (std::size_t i = 0; i < campos.size(); ++i) {
        EXPECT_EQ(campos[i]->text().size(), valores[i].size()) << chaves[i];
        EXPECT_TRUE(campos[i]->text() == valores[i].toUpper()) << chaves[i];
    }
    // Typing goes on past the default limit too.
    Focar(ui.edtEmitente_Endereco);
    ui.edtEmitente_Endereco->end(false);
    Digitar(QStringLiteral("x"));
    valores[5] += QStringLiteral("X");
    EXPECT_TRUE(ui.edtEmitente_Endereco->text() == valores[5].toUpper());

    form->close();
    // The field typed in is saved whole; the others, not changed, stay whole
    // as they were in the file.
    const std::string gravado = LerArquivo(CaminhoConfig());
    for (std::size_t i = 0; i < chaves.size(); ++i) {
        const QString valor = i == 5 ? valores[i].toUpper() : valores[i];
        const std::string linha = std::string(chaves[i]) + "=" + valor.toStdString() + "\r\n";
        EXPECT_NE(gravado.find(linha), std::string::npos) << chaves[i];
    }
}

TEST_F(JanelaTeste, ErroAoLerAsConfiguracoesAindaMostraAJanela) {
    // A folder where the settings file should be: it exists and cannot be read as a file.
    const QString caminho = QString::fromStdString(CaminhoConfig());
    ASSERT_TRUE(QDir().mkpath(caminho));
    TControlesJanela& ui = Abrir();
    QDir(caminho).removeRecursively();
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens[0].find("quiravel.ini"), std::string::npos) << mensagens[0];
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(ui.edtCredor_Nome->text().isEmpty());
    EXPECT_EQ(form->windowTitle().toStdString(), TituloAplicacao() + " 0.0.0.0");
}

} // namespace

namespace {

TEST_F(JanelaTeste, CalendarioAbrePelaSetaEEscolheAData) {
    const TRelogioFixo relogio(QDate(2026, 3, 14));
    TControlesJanela& ui = Abrir();
    TSeletorData* seletor = ui.dtpData_Vencimento;
    QTest::mouseClick(seletor, Qt::LeftButton, {},
                      QPoint(seletor->width() - 8, seletor->height() / 2));
    auto* calendario = seletor->findChild<QCalendarWidget*>();
    ASSERT_NE(calendario, nullptr);
    ASSERT_TRUE(calendario->isVisible());
    EXPECT_EQ(calendario->selectedDate(), QDate(2026, 3, 14)) << "today";
    calendario->setSelectedDate(QDate(2027, 3, 4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_EQ(seletor->Data(), QDate(2027, 3, 4));
    EXPECT_EQ(Foco(), seletor);

    // From the keyboard, Alt+Down opens it on the picker's date.
    Tecla(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(calendario->isVisible());
    EXPECT_EQ(calendario->selectedDate(), QDate(2027, 3, 4));
}

} // namespace

namespace {

// A screen whose work area is the test's own, as on small laptops and at large
// scales; window managers add no frame metrics on X11.
class TTelaDoTeste final : public TSistemaTela {
public:
    explicit TTelaDoTeste(TRetangulo area) : area_(area) { DefinirSistemaTela(this); }
    ~TTelaDoTeste() override { DefinirSistemaTela(nullptr); }
    TTelaDoTeste(const TTelaDoTeste&) = delete;
    TTelaDoTeste& operator=(const TTelaDoTeste&) = delete;

    TMetricasMoldura MetricasMoldura() const override { return {}; }
    int VersaoPrincipal() const override { return 0; }
    std::optional<TRetangulo> AreaDoFormAtivo() const override { return area_; }
    std::optional<TRetangulo> AreaDoFormPrincipal() const override { return area_; }
    std::optional<TRetangulo> AreaPertoDoCursor() const override { return area_; }
    TRetangulo AreaPrimaria() const override { return area_; }

private:
    TRetangulo area_;
};

struct TCasoTela {
    const char* Nome;
    TRetangulo Area;
    QSize Tamanho; // of the window, with the style's 14-pixel scroll bars
    bool BarraVertical;
    bool BarraHorizontal;
};

class JanelaNaTela : public JanelaTeste, public testing::WithParamInterface<TCasoTela> {};

// Where the window fits it is as designed; where the work area is smaller, it
// fits in it and every control can be reached and seen whole, by Tab, with the
// panel below the fields as designed, never over them.
TEST_P(JanelaNaTela, CabeNaAreaComTodosOsCamposAoAlcance) {
    const TCasoTela& caso = GetParam();
    const TTelaDoTeste tela(caso.Area);
    TControlesJanela& ui = Abrir();
    auto* rolagem = form->findChild<QScrollArea*>();
    ASSERT_NE(rolagem, nullptr);
    QScrollBar* vertical = rolagem->verticalScrollBar();
    QScrollBar* horizontal = rolagem->horizontalScrollBar();
    ASSERT_EQ(form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rolagem), 14)
        << "the sizes of the cases count it";

    EXPECT_EQ(form->size(), caso.Tamanho);
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "fixed size";
    // Where it lies on the screen is checked under a real window manager
    // (tela_pequena_xvfb.sh): the offscreen platform adds a frame of its own.
    EXPECT_EQ(vertical->isVisible(), caso.BarraVertical);
    EXPECT_EQ(horizontal->isVisible(), caso.BarraHorizontal);

    // The form keeps its design: the fields above the button panel, the panel
    // above the promotional line, no control over another.
    QWidget* formulario = rolagem->widget();
    auto lugar = [&](QWidget* w) {
        return QRect(w->mapTo(formulario, QPoint()), w->size());
    };
    QWidget* painel = ui.btnImprimir->parentWidget();
    std::vector<QWidget*> ordem = OrdemDeTab(ui);
    for (QWidget* controle : ordem) {
        const std::string nome = controle->objectName().toStdString();
        EXPECT_TRUE(formulario->rect().contains(lugar(controle))) << nome;
        if (controle->parentWidget() != painel) {
            EXPECT_LT(lugar(controle).bottom(), lugar(painel).top()) << nome;
        }
        for (QWidget* outro : ordem) {
            EXPECT_TRUE(outro == controle || !lugar(outro).intersects(lugar(controle)))
                << nome << " / " << outro->objectName().toStdString();
        }
    }
    EXPECT_LT(lugar(painel).bottom(), lugar(ui.lblProp).top());

    // Tab walks the whole order, and each control taking the focus is in sight:
    // whole where the view is wide enough, else from its left edge, where the
    // typing starts.
    auto emVista = [&](QWidget* controle) {
        QRect visto(controle->mapTo(rolagem->viewport(), QPoint()), controle->size());
        if (visto.width() > rolagem->viewport()->width()) {
            visto.setWidth(rolagem->viewport()->width() / 2);
        }
        return rolagem->viewport()->rect().contains(visto);
    };
    ordem.push_back(ui.edtNumero); // and round again
    for (QWidget* controle : ordem) {
        const std::string nome = controle->objectName().toStdString();
        EXPECT_EQ(Foco(), controle) << nome;
        EXPECT_TRUE(emVista(controle)) << nome;
        Tecla(Qt::Key_Tab);
    }
    // Focused by a command, or by a click on the part of it in sight, too.
    ui.edtEmitente_Endereco->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(emVista(ui.edtEmitente_Endereco));
    ui.edtNumero->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(emVista(ui.edtNumero));
    QTest::mouseClick(ui.edtValor, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Foco(), ui.edtValor);
    EXPECT_TRUE(emVista(ui.edtValor));
}

// A bar alone stands beside or below the 600 x 521 form where there is room
// for it; with both, the window takes the whole area.
const TCasoTela casosTela[] = {
    {"Cabe", {0, 0, 1280, 800}, {600, 521}, false, false},
    {"CabeJusto", {0, 0, 600, 521}, {600, 521}, false, false},
    {"Tela800x480", {0, 0, 800, 480}, {614, 480}, true, false},
    // 1024 x 600 at 150 %, below a panel.
    {"Escala150AbaixoDeUmPainel", {0, 27, 683, 400}, {614, 373}, true, false},
    // 1280 x 800 at 200 %.
    {"Escala200", {0, 0, 640, 400}, {614, 400}, true, false},
    {"Estreita", {0, 0, 560, 700}, {560, 535}, false, true},
    {"EstreitaEBaixa", {100, 50, 500, 400}, {400, 350}, true, true},
};
INSTANTIATE_TEST_SUITE_P(Casos, JanelaNaTela, testing::ValuesIn(casosTela), NomeDoCaso());

// The window keeps its size: a maximised window would show the form in a
// corner of an empty frame.
TEST_F(JanelaTeste, NaoSeMaximiza) {
    Abrir();
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect antes = form->geometry();
    form->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(form->windowState() & Qt::WindowMaximized); }));
    form->setWindowState(Qt::WindowFullScreen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->windowState() == Qt::WindowNoState; }));
    EXPECT_EQ(form->geometry().size(), antes.size());
}

} // namespace
