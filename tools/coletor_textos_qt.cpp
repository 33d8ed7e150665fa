// Records every text Qt asks to translate while the program's kinds of
// dialogs and menus are used: message boxes, the context menus of line edits,
// date edits and the read-only memo, the calendar, the print dialog with its
// options and properties pages, and the file dialog the print dialog opens.
// Prints one line per distinct question, "context<TAB>source<TAB>disambiguation",
// sorted. Run it under QT_QPA_PLATFORM=offscreen with a CUPS server that has
// queues (scripts/servidor-cups.sh starts one; point CUPS_SERVER at its
// socket), and once more under Xvfb with QT_QPA_PLATFORMTHEME=gnome for the
// GNOME theme's button texts; the merged output is translations/textos-qt.tsv,
// which feeds scripts/gerar-textos-qt.py. Only a configure with
// -DQUIRAVEL_FERRAMENTAS=ON builds it:
//   cmake -S . -B build/ferramentas -G Ninja -DQUIRAVEL_FERRAMENTAS=ON
//   cmake --build build/ferramentas --target coletor_textos_qt

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Backslash, tab and line break written as \\, \t and \n.
QString Escapar(const char* texto) {
    // A null pointer, as for a question without disambiguation, becomes an empty column, so a line
    // keeps its three fields.
    QString resultado = QString::fromUtf8(texto != nullptr ? texto : "");
    // Backslashes go first: done last, this would double the ones the other two replacements add,
    // and a tab would come out as \\t instead of \t.
    resultado.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    resultado.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    resultado.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return resultado;
}

// Translates nothing and notes what was asked. Each question is stored as one escaped,
// tab-separated line in a set, so repeats merge. The null string returned tells Qt that there is
// no translation here, and the widgets go on showing the source text, which the button search by
// English caption relies on.
class TTradutorRegistrador : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int /*n*/) const override {
        if (sourceText != nullptr && *sourceText != '\0') {
            perguntas_.insert(Escapar(context) + QLatin1Char('\t') + Escapar(sourceText) +
                              QLatin1Char('\t') + Escapar(disambiguation));
        }
        return {};
    }
    // The base class reports empty while no translation file is loaded; false makes
    // installTranslator treat this object as a working translator and announce the language
    // change.
    bool isEmpty() const override { return false; }

    QStringList Perguntas() const {
        // The set has no dependable order, so sorting is what makes two runs with the same
        // questions print the same lines.
        QStringList lista(perguntas_.begin(), perguntas_.end());
        lista.sort();
        return lista;
    }

private:
    // Mutable because Qt calls translate() as a const method, and that call is where the questions
    // are recorded.
    mutable QSet<QString> perguntas_;
};

// Handling events can post new ones, such as layout and paint after a show, so several passes are
// made. It does not wait for timers that are not yet due; Esperar does that.
void Processar() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

// Lets a pending AoAbrirModal run out.
void Esperar() {
    // AoAbrirModal gives up after 40 ticks of 30 ms, 1200 ms in all. Waiting 1300 ms in a running
    // event loop outlasts it, so a watcher that found nothing does not catch a dialog meant for
    // the next one.
    QEventLoop laco;
    QTimer::singleShot(1300, &laco, &QEventLoop::quit);
    laco.exec();
}

// Builds and shows the standard context menu of a widget through a context-menu
// event; the menu is closed as soon as it is open.
void AbrirMenuDeContexto(QWidget* widget) {
    // The timer is armed before the event is sent because some widgets run their menu with exec(),
    // which holds sendEvent until the menu closes; nothing after that call could close it.
    QTimer::singleShot(50, [] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menu->close();
        }
    });
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5),
                             widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &evento);
    Processar();
}

// Runs acao once the next modal dialog is up, then closes that dialog.
void AoAbrirModal(std::function<void(QWidget*)> acao) {
    // Returns at once, so it must be called before the step that opens the dialog: exec() blocks
    // that step, and the timer keeps ticking inside the dialog's own loop. The timer outlives this
    // call, hence the heap and the deleteLater on both ways out.
    auto* tentativa = new QTimer;
    tentativa->setInterval(30);
    // The ticks left before giving up, shared with the lambda because the count must survive this
    // function's return.
    auto restantes = std::make_shared<int>(40);
    QObject::connect(tentativa, &QTimer::timeout, [tentativa, acao, restantes] {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog already marked is one handled earlier, or the print dialog that stays open
        // underneath, so it counts as no new dialog and uses up a tick.
        if (modal == nullptr || modal->property("coletor_visto").toBool()) {
            if (--*restantes == 0) {
                if (qEnvironmentVariableIsSet("COLETOR_DEPURAR")) {
                    std::fprintf(stderr, "no modal came\n");
                }
                tentativa->stop();
                tentativa->deleteLater();
            }
            return;
        }
        modal->setProperty("coletor_visto", true);
        if (qEnvironmentVariableIsSet("COLETOR_DEPURAR")) {
            std::fprintf(stderr, "modal %s \"%s\"\n", modal->metaObject()->className(),
                         qPrintable(modal->windowTitle()));
        }
        // Stopped before acao runs, since acao processes events and a further tick would enter
        // this handler again while it is still at work.
        tentativa->stop();
        tentativa->deleteLater();
        acao(modal);
        Processar();
        // Rejecting ends the dialog without accepting it, so an overwrite or delete question
        // leaves the file where it is.
        if (auto* dialogo = qobject_cast<QDialog*>(modal)) {
            dialogo->reject();
        } else {
            modal->close();
        }
    });
    tentativa->start();
}

void ExercitarMensagens() {
    // Standard buttons ask for their captions when they are created, so one box holding many of
    // them is enough. show() is used instead of exec() so that the function goes on without an
    // answer.
    QMessageBox caixa;
    caixa.setText(QStringLiteral("x"));
    caixa.setStandardButtons(
        QMessageBox::Ok | QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Open |
        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll |
        QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Close |
        QMessageBox::Cancel | QMessageBox::Discard | QMessageBox::Help | QMessageBox::Apply |
        QMessageBox::Reset | QMessageBox::RestoreDefaults);
    caixa.show();
    Processar();
    caixa.close();
    QMessageBox simples(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"),
                        QMessageBox::Ok);
    simples.show();
    Processar();
}

void ExercitarEdicoes() {
    QLineEdit edicao;
    edicao.setText(QStringLiteral("abc"));
    edicao.show();
    // The menu is opened once editable and once read-only because Qt builds it differently: the
    // read-only one leaves out entries such as cut and paste.
    edicao.selectAll();
    AbrirMenuDeContexto(&edicao);
    edicao.setReadOnly(true);
    AbrirMenuDeContexto(&edicao);

    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("abc"));
    memo.setReadOnly(true);
    memo.show();
    // In a scroll area, mouse events arrive at the viewport, which hands them on to the edit, so
    // the menu event is sent there.
    AbrirMenuDeContexto(memo.viewport());
    QTextEdit memoRico;
    memoRico.setPlainText(QStringLiteral("abc"));
    memoRico.setReadOnly(true);
    memoRico.show();
    AbrirMenuDeContexto(memoRico.viewport());
    memoRico.setReadOnly(false);
    AbrirMenuDeContexto(memoRico.viewport());

    QDateEdit data;
    data.setCalendarPopup(true);
    data.setMinimumDate(QDate(1899, 12, 31));
    data.setSpecialValueText(QStringLiteral("NULL"));
    data.show();
    Processar();
    AbrirMenuDeContexto(&data);
    data.setDate(QDate(2024, 5, 10));
    AbrirMenuDeContexto(&data);
    // calendarWidget() gives null unless the calendar popup is enabled, so setCalendarPopup(true)
    // has to come earlier.
    if (QCalendarWidget* calendario = data.calendarWidget()) {
        calendario->show();
        Processar();
    }

    QCalendarWidget calendario;
    calendario.show();
    Processar();
    calendario.showNextMonth();
    calendario.showPreviousYear();
    const auto botoes = calendario.findChildren<QToolButton*>();
    for (QToolButton* botao : botoes) {
        if (botao->menu() != nullptr) {
            // popup() returns at once, unlike exec(), so the menu can be closed from here without
            // a timer.
            botao->menu()->popup(QPoint(0, 0));
            Processar();
            botao->menu()->close();
        }
        (void)botao->toolTip();
    }
    Processar();
}

// Used both for the dialog built in ExercitarArquivo and for the one the print dialog opens. It
// switches file mode and view because labels and column headers depend on them, and leaves the
// dialog accepting any file name, in list view.
void ExercitarDialogoArquivo(QFileDialog* dialogo) {
    Processar();
    const auto visoes = dialogo->findChildren<QAbstractItemView*>();
    for (QAbstractItemView* visao : visoes) {
        // The list and the detail tree both exist as children while one of them is showing, so
        // hidden views are passed over.
        if (visao->isVisible()) {
            AbrirMenuDeContexto(visao->viewport());
        }
    }
    const auto botoes = dialogo->findChildren<QToolButton*>();
    for (QToolButton* botao : botoes) {
        (void)botao->toolTip();
    }
    dialogo->setFileMode(QFileDialog::Directory);
    Processar();
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->setViewMode(QFileDialog::Detail);
    Processar();
    dialogo->setViewMode(QFileDialog::List);
    Processar();
}

void ExercitarArquivo() {
    QTemporaryDir pasta;
    {
        // An empty file gives the delete and overwrite questions something to ask about; the block
        // closes it before the dialog lists the folder.
        QFile existente(pasta.filePath(QStringLiteral("nota.pdf")));
        existente.open(QIODevice::WriteOnly);
    }
    QFileDialog dialogo(nullptr, QStringLiteral("x"), pasta.path());
    // The steps below find child widgets by Qt's internal object names, which exist in Qt's own
    // dialog and not in a native one.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.show();
    ExercitarDialogoArquivo(&dialogo);
    // Overwrite question, then the missing folder warning.
    // A new folder gets Qt's default name; deleting a file asks first.
    if (auto* novaPasta = dialogo.findChild<QToolButton*>(QStringLiteral("newFolderButton"))) {
        novaPasta->click();
        Processar();
    }
    // The delete action works on the selected entry, so the file is selected first. The question
    // is then rejected, which keeps nota.pdf for the overwrite case.
    dialogo.selectFile(pasta.filePath(QStringLiteral("nota.pdf")));
    Processar();
    if (auto* excluir = dialogo.findChild<QAction*>(QStringLiteral("qt_delete_action"))) {
        AoAbrirModal([](QWidget*) {});
        excluir->trigger();
        Esperar();
    }
    auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    AoAbrirModal([](QWidget*) {});
    nome->setText(QStringLiteral("nota.pdf"));
    // accept() is protected in QFileDialog, so it is called by name. Rejecting the overwrite
    // question leaves the dialog open for the next case.
    QMetaObject::invokeMethod(&dialogo, "accept");
    Esperar();
    // When opening an existing file, an unknown name brings a warning, whereas in save mode it
    // would simply be accepted as a new file.
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    AoAbrirModal([](QWidget*) {});
    nome->setText(QStringLiteral("naoexiste.pdf"));
    QMetaObject::invokeMethod(&dialogo, "accept");
    Esperar();
}

// Clicks the first button that matches and stops; with no match it does nothing. If the click
// opens a dialog through exec(), it returns after that dialog closes, so callers arm AoAbrirModal
// first.
void ClicarBotao(QWidget* raiz, const std::function<bool(QAbstractButton*)>& qual) {
    const auto botoes = raiz->findChildren<QAbstractButton*>();
    for (QAbstractButton* botao : botoes) {
        if (qEnvironmentVariableIsSet("COLETOR_DEPURAR")) {
            std::fprintf(stderr, "button %s \"%s\" %d\n", qPrintable(botao->objectName()),
                         qPrintable(botao->text()), botao->isVisible() ? 1 : 0);
        }
        if (qual(botao)) {
            botao->click();
            Processar();
            return;
        }
    }
}

// Runs as the action of AoAbrirModal while the properties dialog is open. Walking tabs and entries
// makes the pages ask for their texts; the dialog is rejected afterwards, so the choices are not
// confirmed.
void ExercitarPropriedades(QWidget* propriedades) {
    Processar();
    const auto abas = propriedades->findChildren<QTabWidget*>();
    for (QTabWidget* aba : abas) {
        for (int i = 0; i < aba->count(); ++i) {
            aba->setCurrentIndex(i);
            Processar();
        }
    }
    const auto combos = propriedades->findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            Processar();
        }
        combo->setCurrentIndex(0);
    }
}

void ExercitarImpressao() {
    QTemporaryDir pasta;
    QPrinter impressora(QPrinter::HighResolution);
    // Output goes to a temporary file, and nothing here paints on the printer, so accepting the
    // dialog produces no pages.
    impressora.setOutputFileName(pasta.filePath(QStringLiteral("nota.pdf")));
    QPrintDialog dialogo(&impressora);
    dialogo.setOptions(
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
        QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize |
        QAbstractPrintDialog::PrintCurrentPage | QAbstractPrintDialog::PrintSelection);
    dialogo.open();
    // open() returns at once and the dialog stays modal under the ones it opens. Marked as seen,
    // it is not taken by AoAbrirModal for one of them and rejected.
    dialogo.setProperty("coletor_visto", true);
    Processar();

    // Options >>, then every printer of the list with its properties and the
    // warnings of a bad page range and of conflicting options.
    ClicarBotao(&dialogo, [](QAbstractButton* b) { return b->text().contains(u"Options"); });
    const auto escolhas = dialogo.findChildren<QAbstractButton*>();
    const auto marcar = [&escolhas](QStringView nome) {
        for (QAbstractButton* escolha : escolhas) {
            if (escolha->objectName() == nome) {
                escolha->click();
            }
        }
    };
    const auto combo = [&dialogo](QStringView nome) -> QComboBox* {
        const auto combos = dialogo.findChildren<QComboBox*>();
        for (QComboBox* c : combos) {
            if (c->objectName() == nome) {
                return c;
            }
        }
        return nullptr;
    };
    // Accepting either brings a warning, which the watcher closes, or succeeds and hides the
    // dialog. In the second case it is opened again, so that the next step finds it visible.
    const auto aceitarComAviso = [&dialogo] {
        AoAbrirModal([](QWidget*) {});
        QMetaObject::invokeMethod(&dialogo, "accept");
        Esperar();
        if (!dialogo.isVisible()) {
            dialogo.open();
            Processar();
        }
    };
    QComboBox* impressoras = combo(u"printers");
    // Without a printer list the loop still runs once, on the dialog as it stands.
    const int quantas = impressoras != nullptr ? impressoras->count() : 1;
    for (int impressora = 0; impressora < quantas; ++impressora) {
        if (impressoras != nullptr) {
            impressoras->setCurrentIndex(impressora);
            if (qEnvironmentVariableIsSet("COLETOR_DEPURAR")) {
                std::fprintf(stderr, "printer %s\n", qPrintable(impressoras->currentText()));
            }
            Processar();
        }
        const auto combos = dialogo.findChildren<QComboBox*>();
        for (QComboBox* c : combos) {
            // Walking this combo too would change the printer in the middle of its own pass.
            if (c == impressoras) {
                continue;
            }
            if (qEnvironmentVariableIsSet("COLETOR_DEPURAR")) {
                std::fprintf(stderr, "combo %s (%d)\n", qPrintable(c->objectName()), c->count());
            }
            for (int i = 0; i < c->count(); ++i) {
                c->setCurrentIndex(i);
                Processar();
            }
            c->setCurrentIndex(0);
        }
        for (QAbstractButton* escolha : escolhas) {
            // Limited to radio buttons and check boxes, because clicking push buttons here would
            // open or close dialogs with no watcher armed.
            if (qobject_cast<QRadioButton*>(escolha) || qobject_cast<QCheckBox*>(escolha)) {
                escolha->click();
                Processar();
            }
        }

        // Properties (modal).
        AoAbrirModal(ExercitarPropriedades);
        ClicarBotao(&dialogo, [](QAbstractButton* b) { return b->objectName() == u"properties"; });
        // Lets the watcher expire when a printer opens no properties dialog; otherwise it could
        // reject the page range warning in place of its own watcher.
        Esperar();

        // A page range that does not parse.
        if (auto* paginas = dialogo.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))) {
            paginas->setText(QStringLiteral("9-1,x"));
        }
        marcar(u"pagesRadioButton");
        aceitarComAviso();
        marcar(u"printRange");
        aceitarComAviso();
        // Choosing all pages again takes the bad range out of use before the next printer.
        marcar(u"printAll");
    }

    // "..." opens the file dialog (modal).
    AoAbrirModal([](QWidget* modal) {
        // The watcher hands over whichever modal dialog comes up, so a warning in place of the
        // file dialog is closed without being exercised.
        if (auto* arquivo = qobject_cast<QFileDialog*>(modal)) {
            ExercitarDialogoArquivo(arquivo);
        }
    });
    ClicarBotao(&dialogo, [](QAbstractButton* b) { return b->objectName() == u"fileBrowser"; });
    Esperar();

    // Print to an existing file, to a folder, to a file that cannot be
    // created: the checks of the Print button (not of accept()) warn or ask.
    if (impressoras != nullptr) {
        // With PrintToFile enabled, Qt lists its print-to-file entry after the printers, so the
        // last index selects it and the file name field applies.
        impressoras->setCurrentIndex(impressoras->count() - 1);
        Processar();
    }
    const auto imprimirComAviso = [&dialogo](const QString& arquivo) {
        // An earlier call that raised no objection has closed the dialog, so it is reopened before
        // the name is set.
        if (!dialogo.isVisible()) {
            dialogo.open();
            Processar();
        }
        if (auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            nome->setText(arquivo);
        }
        auto* botoes = dialogo.findChild<QDialogButtonBox*>();
        // Checked before the watcher is armed, so that leaving early does not leave one waiting.
        if (botoes == nullptr || botoes->button(QDialogButtonBox::Ok) == nullptr) {
            return;
        }
        AoAbrirModal([](QWidget*) {});
        botoes->button(QDialogButtonBox::Ok)->click();
        Esperar();
    };
    {
        QFile existente(pasta.filePath(QStringLiteral("nota.pdf")));
        existente.open(QIODevice::WriteOnly);
    }
    imprimirComAviso(pasta.filePath(QStringLiteral("nota.pdf")));
    imprimirComAviso(pasta.path());
    imprimirComAviso(pasta.filePath(QStringLiteral("nao/existe/nota.pdf")));
    dialogo.reject();
    Processar();
}

// The print preview of the installment run: its toolbar and caption.
void ExercitarPrevia() {
    // No painting is connected to the preview, so it has no content to show; building and showing
    // the dialog is enough for its texts to be asked for.
    QTemporaryDir pasta;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFileName(pasta.filePath(QStringLiteral("carne.pdf")));
    QPrintPreviewDialog dialogo(&impressora);
    dialogo.open();
    Processar();
    dialogo.reject();
    Processar();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    TTradutorRegistrador registrador;
    // Installed before the first widget is built, because many texts are asked for in constructors
    // and would otherwise be missed.
    QApplication::installTranslator(&registrador);

    ExercitarMensagens();
    ExercitarEdicoes();
    ExercitarArquivo();
    ExercitarImpressao();
    ExercitarPrevia();

    // Printed once everything has run. The debugging messages go to stderr, so stdout holds just
    // the list.
    for (const QString& pergunta : registrador.Perguntas()) {
        std::fputs(pergunta.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
