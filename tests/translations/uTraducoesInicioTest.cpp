// The real start-up: the executable's catalogues over every resource string of
// the program, and Qt's dialogs reading their texts through them.

#include "app/config/uConfig.h"
#include "app/config/uConfigEncargos.h"
#include "app/controles/uSeletorData.h"
#include "app/janela/uRelatoJanela.h"
#include "app/notas/uDialogoConfiguracoes.h"
#include "app/notas/uDialogoHistorico.h"
#include "app/notas/uDialogoPagamento.h"
#include "app/notas/uDialogoVencidas.h"
#include "app/notas/uFormNotas.h"
#include "app/notas/uModeloNotas.h"
#include "app/principal/uDialogoCarne.h"
#include "nota/uCarne.h"
#include "nota/uConferencia.h"
#include "nota/uRecibo.h"
#include "platform/core/uArquivoIni.h"
#include "platform/core/uCatalogoPo.h"
#include "platform/core/uRecursos.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uSemTela.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uImpressao.h"
#include "printing/uPaginas.h"
#include "registro/uEncargos.h"
#include "registro/uRegistro.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uTroca.h"
#include "tests/translations/uCrLf.h"
#include "translations/uTraducoes.h"
#include "translations/uTradutorQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

namespace {

// Resource strings whose Portuguese is, on purpose, the English text.
bool IgualDePropositoAoIngles(const std::string& identificador) {
    // A module listed here exempts the whole of its table from the rule that the translation must
    // differ from the English.
    static const std::set<std::string, std::less<>> modulos = {
        // Key names as printed on the keys; Qt also parses these texts back
        // into shortcuts.
        "qshortcut",
        // Paper sizes are international names.
        "qpagesize",
    };
    // Single strings, matched by their full identifier, so the other strings of the same modules
    // must still differ from the English.
    static const std::set<std::string, std::less<>> identificadores = {
        "qplatformtheme.sok",    "qgnometheme.sok",     "qfiledialog.saltleft",
        "qfiledialog.saltright", "qfiledialog.saltup",  "qpagesetupwidget.sdidotdd",
        "qpagesetupwidget.smm",  "qprintdialog.s11x1",  "qprintdialog.s164x4",
        "qprintdialog.s22x1",    "qprintdialog.s42x2",  "qprintdialog.s62x3",
        "qprintdialog.s93x3",    "qprintwidget.stexto", "qprintpreviewdialog.s1", // zoom: "100%"
    };
    // The module is what stands before the first dot: "qfiledialog.saltleft" gives "qfiledialog",
    // which is not in the first set, and passes by its full identifier in the second. Without a
    // dot, find gives npos and substr keeps the whole text.
    const std::string modulo = identificador.substr(0, identificador.find('.'));
    return modulos.contains(modulo) || identificadores.contains(identificador);
}

// Merges the embedded catalogues into one, so that an entry can be looked up by identifier without
// knowing which catalogue it came from. VerificarFormatos runs once, after the last catalogue has
// been read, so that it covers all the entries.
TCatalogoPo CatalogosDoExecutavel() {
    const TFonteCatalogos fonte = FonteRecursosExecutavel();
    TCatalogoPo catalogo;
    for (const std::string& nome : fonte.Nomes()) {
        catalogo.Ler(fonte.Ler(nome));
    }
    catalogo.VerificarFormatos();
    return catalogo;
}

// Every module of the program that owns resource strings. Naming them links
// their tables in, as the program itself does.
const TAcessoTabela ModulosDoPrograma[] = {RecursosErros,
                                           RecursosArquivoIni,
                                           RecursosImpressao,
                                           RecursosPaginas,
                                           RecursosConfig,
                                           RecursosCarne,
                                           RecursosConferencia,
                                           RecursosServidorImpressao,
                                           RecursosDialogoCarne,
                                           RecursosSeletorData,
                                           RecursosRegistro,
                                           RecursosFormNotas,
                                           RecursosModeloNotas,
                                           RecursosRecibo,
                                           RecursosDialogoPagamento,
                                           RecursosPagamentosJanela,
                                           RecursosRelatoJanela,
                                           RecursosEncargos,
                                           RecursosConfigEncargos,
                                           RecursosDialogoConfiguracoes};

// The translations are started once per test suite, not once per test. AvisoDeArquivo inherits
// this function and is a suite of its own, so a full run calls IniciarTraducoes twice in the same
// process and the second call must do no harm.
class Inicio : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IniciarTraducoes(); }
};

TEST_F(Inicio, TodoModuloDoProgramaEstaRegistrado) {
    const auto tabelas = TabelasRecursos();
    for (const TAcessoTabela modulo : ModulosDoPrograma) {
        // Tables are compared by address: another table with the same module name would not
        // satisfy the test.
        EXPECT_NE(std::find(tabelas.begin(), tabelas.end(), &modulo()), tabelas.end())
            << modulo().Modulo();
    }
    // The tables of Qt's contexts are not in ModulosDoPrograma, so they are taken from ContextosQt
    // and held to the same rule.
    for (const TContextoQt& contexto : ContextosQt()) {
        EXPECT_NE(std::find(tabelas.begin(), tabelas.end(), &contexto.Tabela()), tabelas.end())
            << contexto.Contexto;
    }
}

TEST_F(Inicio, CatalogosEmbutidosEmOrdemCrescenteDeNome) {
    const auto nomes = FonteRecursosExecutavel().Nomes();
    ASSERT_FALSE(nomes.empty());
    // CatalogosDoExecutavel reads the catalogues in this order. is_sorted accepts equal
    // neighbours, so this line checks the order and not that the names are unique.
    EXPECT_TRUE(std::is_sorted(nomes.begin(), nomes.end()));
    for (const std::string& nome : nomes) {
        // With a start position of 0, rfind can match at the beginning of the name and nowhere
        // else: a result of 0 means "starts with".
        EXPECT_EQ(nome.rfind("EXTRANSLATION_", 0), 0U) << nome;
    }
}

TEST_F(Inicio, CatalogosEmUtf8SemMarcaECadaLinhaTerminaEmCrLf) {
    const TFonteCatalogos fonte = FonteRecursosExecutavel();
    for (const std::string& nome : fonte.Nomes()) {
        SCOPED_TRACE(nome);
        const std::string bytes = fonte.Ler(nome);
        ASSERT_GE(bytes.size(), 2U);
        // The three bytes are the UTF-8 byte order mark. With one in front, the header entry would
        // not be at byte 0 either.
        EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0U);
        EXPECT_EQ(bytes.rfind("msgid \"\"\r\nmsgstr \"\"\r\n", 0), 0U); // header entry
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        // Both directions are checked, LF without CR before it and CR without LF after it, so
        // "\n\r" fails as well. The index tests come first in each condition to keep i - 1 and i +
        // 1 inside the text. ASSERT leaves the test at the first bad byte instead of reporting one
        // failure per line.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "LF alone at byte " << i;
            } else if (bytes[i] == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "CR alone at " << i;
            }
        }
        // fromUtf8 puts U+FFFD in place of a malformed sequence, so bad bytes come back different
        // from the round trip and the comparison fails.
        const QByteArray texto(bytes.data(), static_cast<qsizetype>(bytes.size()));
        EXPECT_EQ(QString::fromUtf8(texto).toUtf8(), texto); // valid UTF-8
    }
}

TEST_F(Inicio, TodoTextoDosModulosDoProgramaTemTraducaoBoa) {
    const TCatalogoPo catalogo = CatalogosDoExecutavel();
    std::size_t verificados = 0;
    for (TTabelaRecursos* tabela : TabelasRecursos()) {
        if (tabela->Modulo() == "uformprincipal" || tabela->Modulo() == "umoeda") {
            continue; // no catalogue covers the main window's texts nor the currency's names
        }
        for (std::size_t i = 0; i < tabela->Quantidade(); ++i) {
            const std::string& id = tabela->Identificador(i);
            SCOPED_TRACE(id);
            // The assertion below ends the test on a missing entry, because the lines after it
            // read through the pointer.
            const TEntradaPo* entrada = catalogo.Procurar(id);
            ASSERT_NE(entrada, nullptr);
            // The program's default text has LF alone while the catalogue holds CR LF: "a\nb" in
            // the table must be "a\r\nb" in the entry. A mismatch means that the English was
            // changed on one side and not on the other.
            EXPECT_EQ(entrada->Original, ComQuebrasCrLf(tabela->Padrao(i)));
            EXPECT_EQ(entrada->Marcas.find("badformat"), std::string::npos);
            // Atual is the text in force after the start-up. It is compared with what the entry
            // yields for this default, which ties the freshly read catalogue to what
            // IniciarTraducoes really installed.
            EXPECT_EQ(tabela->Atual(i), TextoCandidato(entrada, tabela->Padrao(i)));
            if (!IgualDePropositoAoIngles(id)) {
                // An entry left in English would pass the checks above; this one catches it, save
                // for the strings listed as equal on purpose.
                EXPECT_NE(tabela->Atual(i), tabela->Padrao(i));
            }
            ++verificados;
        }
    }
    // Without this count, the loop would pass with no table registered or with every table
    // skipped.
    EXPECT_GT(verificados, 0U);
    // And no catalogue carries an entry that no resource string reads.
    std::set<std::string> lidos;
    // The two modules skipped above are included here, so an entry for one of their strings would
    // not be reported as unread.
    for (const TTabelaRecursos* tabela : TabelasRecursos()) {
        for (std::size_t i = 0; i < tabela->Quantidade(); ++i) {
            lidos.insert(tabela->Identificador(i));
        }
    }
    for (const TEntradaPo& entrada : catalogo.Entradas()) {
        EXPECT_TRUE(lidos.contains(entrada.Identificador)) << entrada.Identificador;
    }
}

TEST_F(Inicio, TratadorDeErrosPadraoFalaPortugues) {
    std::vector<std::string> mostradas;
    {
        // The replacement collects the messages instead of showing them. It lives to the end of
        // this block, and the comparison is made after it is gone.
        const TTroca exibidor(DefinirExibidorMensagem,
                              [&](const std::string& texto) { mostradas.push_back(texto); });
        TratarErro(std::make_exception_ptr(std::bad_alloc()));
        // An int does not derive from std::exception and has no text to show, so this takes the
        // path of the unknown error.
        TratarErro(std::make_exception_ptr(42));
    }
    EXPECT_EQ(mostradas, (std::vector<std::string>{"Memória insuficiente.", "Erro desconhecido."}));
}

// What the user reads when the settings file fails: real files, the real
// catalogues.
TEST_F(Inicio, ArquivoDeConfiguracoesFalaPortugues) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString nome = pasta.filePath(QStringLiteral("quiravel.ini"));
    const std::string caminho = nome.toStdString();
    {
        // The inner block destroys the QFile, which closes it, before the permissions are changed.
        QFile arquivo(nome);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("[Config]\r\nPraca=RIO\r\n");
    }
    // No write permission is granted to anyone, which is what makes the save below fail.
    ASSERT_TRUE(QFile::setPermissions(nome, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    TCamposLembrados campos;
    campos.CredorNome = "ANA";
    try {
        SalvarConfig(caminho, campos, {});
        // Reached when SalvarConfig does not throw. ADD_FAILURE records the failure and lets the
        // test go on to the reading part.
        ADD_FAILURE() << "um arquivo somente leitura foi gravado";
    } catch (const EErro& e) {
        // The question joins the error's own text, up to "somente leitura.", with the explanation
        // of what was not saved, after a blank line.
        EXPECT_EQ(PerguntaNaoSalvos(e.what()),
                  "Não foi possível gravar o arquivo \"" + caminho +
                      "\": ele é somente leitura.\n\nAs alterações do credor, da praça de "
                      "pagamento e do emitente não foram salvas. Mantenha a janela aberta para "
                      "copiá-las ou para corrigir o arquivo ou a pasta dele, ou feche-a e perca as "
                      "alterações.");
    }
    EXPECT_EQ(sFecharSemSalvar.Texto(), "Fechar sem salvar");
    EXPECT_EQ(sManterAberta.Texto(), "Manter aberta");

    // The read-only file has to go first: opening it again for writing would fail.
    ASSERT_TRUE(QFile::remove(nome));
    {
        QFile arquivo(nome);
        // resize gives the file its length without writing any contents: 100 << 20 is 104,857,600
        // bytes, a hundred times the 1 MiB named in the message expected below.
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly) && arquivo.resize(qint64{100} << 20));
    }
    try {
        CarregarConfig(caminho);
        ADD_FAILURE() << "um arquivo de 100 MB foi lido";
    } catch (const EErro& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível ler o arquivo \"" + caminho +
                                             "\": ele tem mais de 1 MiB, mais do que qualquer "
                                             "arquivo de configurações");
    }
}

TEST_F(Inicio, BotoesDaCaixaDeMensagemEmPortugues) {
    QMessageBox caixa;
    caixa.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes |
                             QMessageBox::No);
    // "OK" reads the same in both languages, so it is the other three captions that show the
    // translation at work.
    EXPECT_EQ(caixa.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(caixa.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(caixa.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(caixa.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    // The GNOME theme asks under its own context.
    EXPECT_EQ(QCoreApplication::translate("QGnomeTheme", "&Cancel"), QStringLiteral("&Cancelar"));
}

TEST_F(Inicio, MenuDeContextoDaEdicaoEmPortugues) {
    QLineEdit edicao;
    edicao.setText(QStringLiteral("abc"));
    // The menu belongs to the caller, and the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(edicao.createStandardContextMenu());
    QStringList textos;
    for (const QAction* acao : menu->actions()) {
        if (!acao->isSeparator()) {
            // Qt may append the shortcut after a tab, as in "&Desfazer\tCtrl+Z". Section 0 keeps
            // the caption alone, so the test does not depend on the platform's shortcuts.
            textos << acao->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    EXPECT_EQ(textos, (QStringList{QStringLiteral("&Desfazer"), QStringLiteral("&Refazer"),
                                   QStringLiteral("Recor&tar"), QStringLiteral("&Copiar"),
                                   QStringLiteral("C&olar"), QStringLiteral("Excluir"),
                                   QStringLiteral("Selecionar tudo")}));
}

TEST_F(Inicio, DialogoDeImpressaoEmPortugues) {
    QPrinter impressora;
    QPrintDialog dialogo(&impressora);
    // open returns at once, where exec would wait for an answer. processEvents then lets the
    // dialog handle its pending events before its widgets are read.
    dialogo.open();
    QApplication::processEvents();
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Imprimir"));
    QStringList botoes;
    for (const QAbstractButton* botao : dialogo.findChildren<QAbstractButton*>()) {
        botoes << botao->text();
    }
    // The expected captions are looked for among all the buttons, nested ones included; others may
    // exist without failing the test.
    for (const char* esperado : {"&Imprimir", "Cancelar", "&Opções >>", "P&ropriedades"}) {
        EXPECT_TRUE(botoes.contains(QString::fromUtf8(esperado))) << esperado;
    }
    QStringList rotulos;
    for (const QLabel* rotulo : dialogo.findChildren<QLabel*>()) {
        rotulos << rotulo->text();
    }
    for (const char* esperado : {"&Nome:", "Local:", "Tipo:", "&Arquivo de saída:", "Cópias:"}) {
        EXPECT_TRUE(rotulos.contains(QString::fromUtf8(esperado))) << esperado;
    }
    dialogo.reject();
}

// What the print dialog says when Print is pressed with a file name that
// cannot be used as it is.
struct TCasoArquivo {
    const char* Nome;
    // A function and not a ready path: the temporary folder is created inside the test, after the
    // parameter values have been built.
    QString (*Caminho)(const QTemporaryDir& pasta);
    const char* Aviso; // "%1" is the file name
};

// Inicio brings the start-up of the translations, and WithParamInterface the case that GetParam
// returns.
class AvisoDeArquivo : public Inicio, public ::testing::WithParamInterface<TCasoArquivo> {};

TEST_P(AvisoDeArquivo, EmPortugues) {
    const TCasoArquivo& caso = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    {
        // An empty file is enough: the "Existente" case needs the name to be taken, and the other
        // cases do not use it.
        QFile existente(pasta.filePath(QStringLiteral("nota.pdf")));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    }
    const QString arquivo = caso.Caminho(pasta);
    QPrinter impressora;
    impressora.setOutputFileName(arquivo);
    QPrintDialog dialogo(&impressora);
    dialogo.open();
    QApplication::processEvents();
    auto* impressoras = dialogo.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(impressoras, nullptr);
    impressoras->setCurrentIndex(impressoras->count() - 1); // Print to File (PDF)
    // The name is set after the printer is chosen, so that it is the text in the field when Ok is
    // pressed, whatever the change of printer did there.
    dialogo.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(arquivo);

    QString aviso;
    QTimer vigia;
    // The message box blocks the click on Ok until it is answered, but its event loop keeps timers
    // running, so the answer is given from here. When the active modal widget is the print dialog
    // or none, the cast gives null and the tick does nothing.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            aviso = caixa->text();
            // No to the overwrite question, OK to a warning.
            QAbstractButton* resposta = caixa->button(QMessageBox::No);
            if (resposta == nullptr) {
                resposta = caixa->button(QMessageBox::Ok);
            }
            resposta->click();
        }
    });
    // The timer must be running before the click below, which does not return while a message box
    // is open.
    vigia.start(10);
    dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    vigia.stop();
    // If no box appeared, aviso is still empty and the comparison fails.
    EXPECT_EQ(aviso, QString::fromUtf8(caso.Aviso).arg(arquivo));
    EXPECT_TRUE(dialogo.isVisible()) << "the dialog waits for another name";
    dialogo.reject();
}

INSTANTIATE_TEST_SUITE_P(
    PrintToFile, AvisoDeArquivo,
    ::testing::Values(
        TCasoArquivo{"Existente",
                     [](const QTemporaryDir& p) { return p.filePath(QStringLiteral("nota.pdf")); },
                     "%1 já existe.\nDeseja substituí-lo?"},
        TCasoArquivo{"Pasta", [](const QTemporaryDir& p) { return p.path(); },
                     "%1 é uma pasta.\nEscolha outro nome de arquivo."},
        TCasoArquivo{"PastaQueNaoExiste",
                     [](const QTemporaryDir& p) {
                         // Neither "nao" nor "existe" is created, so the file has no folder to be
                         // written in.
                         return p.filePath(QStringLiteral("nao/existe/nota.pdf"));
                     },
                     "Não é possível gravar o arquivo %1.\nEscolha outro nome de arquivo."}),
    NomeDoCaso());

TEST_F(Inicio, TradutorTrocaAsQuebrasDeLinhaDoCatalogoPelasDoQt) {
    // The catalogue holds this text with CR LF, but Qt asks with LF alone and must get LF back.
    // The lookup and the answer both depend on the conversion.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog",
                                          "%1 already exists.\nDo you want to replace it?"),
              QString::fromUtf8("%1 já existe.\nDeseja substituí-lo?"));
    // The third argument is Qt's disambiguation, which is passed to the translator together with
    // the context and the text. Qt takes the layout direction from the answer, so it has to be
    // "LTR" and not a translated phrase.
    EXPECT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                          "Translate this string to the string 'LTR' in "
                                          "left-to-right languages or to 'RTL' in right-to-left "
                                          "languages (such as Hebrew and Arabic) to get proper "
                                          "widget layout."),
              QStringLiteral("LTR"));
    // A text that the translator does not know comes back as it was given.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "not a text of ours"),
              QStringLiteral("not a text of ours"));
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt picks its platform plugin when the QApplication is built, so this has to come before it.
    // The application in turn must exist before the tests run, since they create widgets.
    UsarPlataformaSemTela();
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
