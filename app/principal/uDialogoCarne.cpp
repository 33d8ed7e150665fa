/*
 * Splits a note into a run of installments by the choices in its fields, sums the run up as they
 * change, and previews or prints it. The fields hold the current choices: Opcoes reads them afresh
 * and Notas builds the run from them, for the summary and both commands alike. Each command checks
 * the count, saves the choices and only then builds the run. The preview's print button leads back
 * to the print command, so both share its checks. A printed run is left in impresso_ before the
 * dialog is accepted, for the caller to read after exec.
 */
#include "app/principal/uDialogoCarne.h"

#include "app/config/uConfigCarne.h"
#include "app/controles/uCampoContagem.h"
#include "app/janela/uRelatoJanela.h"
#include "app/principal/uZoomPrevia.h"
#include "platform/core/uErros.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uCarneImpressao.h"
#include "printing/uImpressao.h"
#include "printing/uNota.h"
#include "printing/uServidorImpressao.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>
#include <utility>

TTabelaRecursos& RecursosDialogoCarne() {
    static TTabelaRecursos tabela(
        "udialogocarne", {
                             {"saviso", "Warning: the due date is not after the issue date."},
                             {"stitulo", "Promissory note carnê"},
                             {"smensal", "Monthly"},
                             {"squinzenal", "Every 15 days"},
                             {"ssemanal", "Weekly (7 days)"},
                             {"stotal", "the &total, to split among the installments"},
                             {"scadaparcela", "the amount of &each installment"},
                             {"sparcelas", "&Installments:"},
                             {"sintervalo", "Int&erval:"},
                             {"svalordajanela", "The window's amount is:"},
                             {"snotasporpagina", "&Notes per page:"},
                             {"svisualizar", "Pre&view"},
                             {"simprimir", "&Print"},
                             {"scancelar", "Cancel"},
                             {"sconfirmarvencimento",
                              "The due date is not after the issue date. Print the carnê anyway?"},
                             {"svisualizarcarne", "Carnê preview"},
                         });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosDialogoCarne);

// The print button of Qt's preview, by its own words.
QAction* AcaoImprimir(QPrintPreviewDialog& previa) {
    // Looked up in the translation context of Qt's own dialog, so the comparison also holds when a
    // translator is installed.
    const QString texto = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* acao : previa.findChildren<QAction*>()) {
        if (acao->text() == texto) {
            return acao;
        }
    }
    return nullptr;
}

} // namespace

namespace {

// The choices last used; the defaults when the file cannot be read (its
// failure was shown when the window opened).
TOpcoesCarne OpcoesLembradas(const std::string& caminhoIni) {
    try {
        return CarregarOpcoesCarne(caminhoIni);
    } catch (const EErro&) {
        // Only an EErro falls back to the defaults; another kind of exception leaves the
        // constructor.
        return {};
    }
}

} // namespace

TDialogoCarne::TDialogoCarne(const TDadosNota& nota, const TEncargos& encargos,
                             std::string caminhoIni, QWidget* pai)
    : QDialog(pai), nota_(nota), encargos_(encargos), caminhoIni_(std::move(caminhoIni)) {
    // Set on the dialog's own copy of the note, before any run is built from it, so that the first
    // summary already works on the note with its clause.
    nota_.Clausula = ClausulaEncargos(encargos_);
    const TOpcoesCarne opcoes = OpcoesLembradas(caminhoIni_);
    setWindowTitle(sTituloCarne.TextoQt());
    setObjectName(QStringLiteral("TDialogoCarne"));

    spnParcelas_ = new TCampoContagem(this);
    spnParcelas_->setObjectName(QStringLiteral("spnParcelas"));
    // The commands do not rely on this range alone: ConferirParcelas checks the count again before
    // either goes on.
    spnParcelas_->DefinirFaixa(MinimoParcelas, MaximoParcelas);

    cbxIntervalo_ = new QComboBox(this);
    cbxIntervalo_->setObjectName(QStringLiteral("cbxIntervalo"));
    // In the order of TIntervalo.
    cbxIntervalo_->addItems({sMensal.TextoQt(), sQuinzenal.TextoQt(), sSemanal.TextoQt()});

    rbTotal_ = new QRadioButton(sValorTotal.TextoQt(), this);
    rbTotal_->setObjectName(QStringLiteral("rbTotal"));
    rbCadaParcela_ = new QRadioButton(sValorCadaParcela.TextoQt(), this);
    rbCadaParcela_->setObjectName(QStringLiteral("rbCadaParcela"));
    // Choosing one button unchecks the other, and buttonToggled is emitted for both: the summary
    // is then rebuilt twice, with the same result.
    auto* grupoValor = new QButtonGroup(this);
    grupoValor->addButton(rbTotal_);
    grupoValor->addButton(rbCadaParcela_);
    auto* valor = new QVBoxLayout;
    valor->addWidget(rbTotal_);
    valor->addWidget(rbCadaParcela_);

    cbxNotasPorPagina_ = new QComboBox(this);
    cbxNotasPorPagina_->setObjectName(QStringLiteral("cbxNotasPorPagina"));
    // The position stands for the number: index 0 is one note per page, index 1 is two. Opcoes
    // adds 1 to the index, so another entry must keep to this sequence.
    cbxNotasPorPagina_->addItems({QStringLiteral("1"), QStringLiteral("2")});

    auto* campos = new QFormLayout;
    campos->addRow(sRotuloParcelas.TextoQt(), spnParcelas_);
    campos->addRow(sRotuloIntervalo.TextoQt(), cbxIntervalo_);
    campos->addRow(sRotuloValor.TextoQt(), valor);
    campos->addRow(sRotuloNotasPorPagina.TextoQt(), cbxNotasPorPagina_);

    lblResumo_ = new QLabel(this);
    lblResumo_->setObjectName(QStringLiteral("lblResumo"));
    lblResumo_->setWordWrap(true);
    lblAviso_ = new QLabel(sAvisoVencimento.TextoQt(), this);
    lblAviso_->setObjectName(QStringLiteral("lblAviso"));
    lblAviso_->setWordWrap(true);
    QPalette vermelho = lblAviso_->palette();
    vermelho.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblAviso_->setPalette(vermelho);

    btnVisualizar_ = new QPushButton(sVisualizar.TextoQt(), this);
    btnVisualizar_->setObjectName(QStringLiteral("btnVisualizar"));
    btnImprimir_ = new QPushButton(sImprimirCarne.TextoQt(), this);
    btnImprimir_->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir_->setDefault(true);
    btnCancelar_ = new QPushButton(sCancelar.TextoQt(), this);
    btnCancelar_->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnVisualizar_);
    botoes->addWidget(btnImprimir_);
    botoes->addWidget(btnCancelar_);

    auto* leiaute = new QVBoxLayout(this);
    leiaute->addLayout(campos);
    leiaute->addWidget(lblResumo_);
    leiaute->addWidget(lblAviso_);
    leiaute->addLayout(botoes);
    setMinimumWidth(480);

    // The remembered choices go in before the signals are connected, so the summary is made once,
    // by the explicit call below, and not once per field.
    spnParcelas_->setValue(opcoes.Parcelas);
    cbxIntervalo_->setCurrentIndex(static_cast<int>(opcoes.Intervalo));
    (opcoes.ValorTotal ? rbTotal_ : rbCadaParcela_)->setChecked(true);
    // A remembered value other than 1 selects two notes per page.
    cbxNotasPorPagina_->setCurrentIndex(opcoes.NotasPorPagina == 1 ? 0 : 1);
    AtualizarResumo();

    // Every keystroke: the summary describes the count as typed.
    connect(spnParcelas_, &TCampoContagem::textoAlterado, this, [this] { AtualizarResumo(); });
    connect(cbxIntervalo_, &QComboBox::currentIndexChanged, this, [this] { AtualizarResumo(); });
    connect(grupoValor, &QButtonGroup::buttonToggled, this, [this] { AtualizarResumo(); });
    connect(cbxNotasPorPagina_, &QComboBox::currentIndexChanged, this,
            [this] { AtualizarResumo(); });
    // The commands may throw, as the preview does for texts that are refused; Protegido handles
    // the error here instead of letting it cross Qt's event loop.
    connect(btnImprimir_, &QPushButton::clicked, this,
            [this] { Protegido([this] { btnImprimirClick(); }); });
    connect(btnVisualizar_, &QPushButton::clicked, this,
            [this] { Protegido([this] { btnVisualizarClick(); }); });
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);

    spnParcelas_->setFocus(Qt::OtherFocusReason);
}

TOpcoesCarne TDialogoCarne::Opcoes() const {
    TOpcoesCarne opcoes;
    // The count is taken as it stands and may be out of range while the user is typing; callers
    // that need a valid one go through ConferirParcelas.
    opcoes.Parcelas = spnParcelas_->Contagem();
    // The cast relies on the list being filled in the order of TIntervalo.
    opcoes.Intervalo = static_cast<TIntervalo>(cbxIntervalo_->currentIndex());
    opcoes.ValorTotal = rbTotal_->isChecked();
    opcoes.NotasPorPagina = cbxNotasPorPagina_->currentIndex() + 1;
    return opcoes;
}

std::vector<TDadosNota> TDialogoCarne::Notas() const {
    // Nothing is cached: each call builds the run again, so a command keeps one result and uses it
    // throughout.
    return NotasCarne(nota_, Opcoes());
}

void TDialogoCarne::AtualizarResumo() {
    try {
        const std::vector<TDadosNota> notas = Notas();
        lblResumo_->setText(QString::fromStdString(ResumoCarne(notas, Opcoes().NotasPorPagina)));
        // An earlier error may have left its own message in this label, so the due date warning is
        // put back before the label is shown or hidden.
        lblAviso_->setText(sAvisoVencimento.TextoQt());
        lblAviso_->setVisible(VencimentoNaoPosterior(notas));
    } catch (const EErro& erro) {
        // What Imprimir would refuse, said where the summary stands.
        lblResumo_->clear();
        lblAviso_->setText(QString::fromUtf8(erro.what()));
        lblAviso_->setVisible(true);
    }
}

bool TDialogoCarne::ConferirParcelas() {
    // Reads the count alone and does not build the run, so a bad count gets its own message here
    // before Notas can throw over it.
    const int parcelas = Opcoes().Parcelas;
    if (parcelas >= MinimoParcelas && parcelas <= MaximoParcelas) {
        return true;
    }
    MostrarMensagem(TextoFaixaParcelas());
    spnParcelas_->setFocus(Qt::OtherFocusReason);
    // With the text selected, the next digit typed replaces the wrong count.
    spnParcelas_->selectAll();
    return false;
}

// Both commands call this after ConferirParcelas, so a count out of range is not written to the
// file.
void TDialogoCarne::LembrarOpcoes() const {
    Protegido([this] { SalvarOpcoesCarne(caminhoIni_, Opcoes()); });
}

void TDialogoCarne::btnImprimirClick() {
    if (!ConferirParcelas()) {
        return;
    }
    // Saved before the question and the print dialog: the choices are kept even if the user then
    // gives up.
    LembrarOpcoes();
    // The question, the print job and the record of it all use this one run, so what is recorded
    // is what was sent.
    const std::vector<TDadosNota> notas = Notas();
    // The question is asked only when the due date calls for it; a refusal returns with the dialog
    // still open and impresso_ untouched.
    if (VencimentoNaoPosterior(notas) && !Confirmar(sConfirmarVencimento.Texto())) {
        return;
    }
    // A cancel in the print dialog ends here, silently, and leaves this dialog open.
    const int porPagina = Opcoes().NotasPorPagina;
    const std::optional<TImpressaoFeita> feita =
        SeImpresso([&] { return ImprimirCarne(notas, porPagina, OpcoesDaJanela()); });
    if (!feita) {
        return;
    }
    // Installment k lies on page (k - 1) / porPagina + 1.
    impresso_ = TrabalhoCarne(notas, feita->Destino.toStdString(), [&](int k) {
        return feita->Paginas.isEmpty() || feita->Paginas.contains((k - 1) / porPagina + 1);
    });
    // The terms are stored before accept, because the caller reads impresso_ as soon as exec
    // returns.
    impresso_->Encargos = encargos_;
    accept();
}

void TDialogoCarne::btnVisualizarClick() {
    if (!ConferirParcelas()) {
        return;
    }
    LembrarOpcoes();
    const std::vector<TDadosNota> notas = Notas();
    // What Imprimir would refuse is not shown as if it could print.
    if (const std::optional<TRecusaNota> recusa = ConferirTextosNotas(notas)) {
        throw EErro(recusa->Mensagem);
    }
    const int porPagina = Opcoes().NotasPorPagina;
    // The preview's button only sets this flag. Printing waits until the block below has ended,
    // when the preview, its printer and the server command are already destroyed.
    bool imprimir = false;
    {
        // The printer and the preview ask the print server: within the print
        // command's bound, with its messages.
        TComandoServidor comando(notas.size(), LimiteServidor(), RelatoDaJanela());
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setDocName(QString::fromUtf8(TituloTrabalho));
        QPrintPreviewDialog previa(&impressora, this);
        previa.setWindowTitle(sTituloPrevia.TextoQt());
        LocalizarZoom(previa);
        // Drawn for the screen only: the run goes to a printer through Imprimir.
        connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&](QPrinter* destino) {
            // The preview can ask for its pages more than once, so the drawing starts from the
            // same unchanged run each time. An error is handled here, inside the slot, and the
            // painter ends as the lambda is left.
            Protegido([&] {
                QPainter pintor;
                if (!pintor.begin(destino)) {
                    throw EErro(sErroIniciarImpressao.Texto());
                }
                DesenharCarne(pintor, notas, porPagina);
            });
        });
        // The preview's own print button would hand the run to the printer
        // past every check of the print command: it closes the preview and
        // prints the same run as Imprimir does.
        if (QAction* acao = AcaoImprimir(previa)) {
            // This must come before the new connection: it removes every link from the action's
            // signal to the preview, and the new one has the preview as its context, so it would
            // be removed as well.
            disconnect(acao, &QAction::triggered, &previa, nullptr);
            connect(acao, &QAction::triggered, &previa, [&] {
                imprimir = true;
                previa.accept();
            });
        }
        const TComandoServidor::TAvisosImediatos avisos(comando);
        // The result of exec is not used; the flag alone tells a request to print from a plain
        // close.
        previa.exec();
    }
    // The print command runs from its start, so the count is checked again and the due date
    // question is still asked. The preview was modal, so the fields give the same run that was
    // shown.
    if (imprimir) {
        // As after Imprimir, the dialog closes once the run is printed: Enter
        // must not print it a second time.
        btnImprimirClick();
    }
}
