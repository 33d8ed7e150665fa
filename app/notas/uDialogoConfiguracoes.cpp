/*
 * Edits the fine and the interest for late payment kept in the ini file, and shows while typing
 * what they lead to. The constructor reads the file's texts into two fields; each change runs
 * Atualizar, which puts refusals in one label and the resulting clause in another. Saving reads
 * the fields again through Encargos, writes the file and closes the dialog only if that worked.
 * The parsed values are not stored: the text in the fields is what counts.
 */
#include "app/notas/uDialogoConfiguracoes.h"

#include "app/config/uConfigEncargos.h"
#include "platform/core/uErros.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uTratadorErros.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <utility>

TTabelaRecursos& RecursosDialogoConfiguracoes() {
    static TTabelaRecursos tabela(
        "udialogoconfiguracoes",
        {
            {"stitulo", "Configuration"},
            {"sencargos", "Late charges"},
            {"smulta", "&Fine after the due date (%):"},
            {"sjuros", "Late &interest a month (%):"},
            {"sajuda", "Blank: none. The fine is charged once, on what is open when the note "
                       "falls due, and is at most 2,00%; the interest is simple, counted by "
                       "the day. Each note keeps the terms it was printed with."},
            {"sclausula", "The notes will print: %1"},
            {"ssemclausula", "The notes will print no clause of late charges."},
            {"ssalvar", "&Save"},
            {"scancelar", "Cancel"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosDialogoConfiguracoes);

// A term's text as the field shows it: the file's form ("2,00") when the
// rule reads it, blank for blank, else the text itself, to be put right.
QString TextoDoCampo(const std::string& texto, TLeituraEncargo (*ler)(std::string_view)) {
    // The refusal is tested first, so a text the rule cannot read is shown untouched. A blank that
    // the rule accepts stays blank instead of turning into the text of its value; other accepted
    // texts are rewritten by TextoEncargo.
    const TLeituraEncargo leitura = ler(texto);
    if (!leitura.Erro.empty()) {
        return QString::fromStdString(texto);
    }
    return QString::fromStdString(texto).trimmed().isEmpty()
               ? QString()
               : QString::fromStdString(TextoEncargo(leitura.Valor));
}

TLeituraEncargo Ler(const QLineEdit* campo, TLeituraEncargo (*ler)(std::string_view)) {
    return ler(campo->text().toStdString());
}

} // namespace

TDialogoConfiguracoes::TDialogoConfiguracoes(std::string caminhoIni, QWidget* pai)
    : QDialog(pai), caminhoIni_(std::move(caminhoIni)) {
    setObjectName(QStringLiteral("TDialogoConfiguracoes"));
    setWindowTitle(sTituloConfiguracoes.TextoQt());

    TTextosEncargos textos;
    try {
        textos = LerTextosEncargos(caminhoIni_);
    } catch (const EErro& erro) {
        // A failed read does not stop the dialog: the fields start from the default texts, and the
        // error is kept for Atualizar to show. Encargos does not look at it, so it alone does not
        // hold back a save.
        erroArquivo_ = QString::fromUtf8(erro.what());
    }

    // The late charges.
    edtMulta_ = new QLineEdit(TextoDoCampo(textos.Multa, LerMulta), this);
    edtMulta_->setObjectName(QStringLiteral("edtMulta"));
    edtJuros_ = new QLineEdit(TextoDoCampo(textos.JurosAoMes, LerJurosAoMes), this);
    edtJuros_->setObjectName(QStringLiteral("edtJuros"));
    for (QLineEdit* campo : {edtMulta_, edtJuros_}) {
        campo->setAlignment(Qt::AlignRight);
        campo->setMaxLength(20);
        // Twelve digits wide although 20 characters are accepted: a longer text scrolls inside the
        // field.
        campo->setFixedWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 12);
    }
    auto* ajuda = new QLabel(sAjudaEncargos.TextoQt(), this);
    ajuda->setObjectName(QStringLiteral("lblAjuda"));
    ajuda->setWordWrap(true);
    lblClausula_ = new QLabel(this);
    lblClausula_->setObjectName(QStringLiteral("lblClausula"));
    lblClausula_->setWordWrap(true);
    lblErro_ = new QLabel(this);
    lblErro_->setObjectName(QStringLiteral("lblErro"));
    lblErro_->setWordWrap(true);
    QPalette vermelho = lblErro_->palette();
    vermelho.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblErro_->setPalette(vermelho);

    auto* encargos = new QGroupBox(sSecaoEncargos.TextoQt(), this);
    encargos->setObjectName(QStringLiteral("grpEncargos"));
    auto* campos = new QFormLayout;
    campos->addRow(sRotuloMulta.TextoQt(), edtMulta_);
    campos->addRow(sRotuloJuros.TextoQt(), edtJuros_);
    auto* secaoEncargos = new QVBoxLayout(encargos);
    secaoEncargos->addLayout(campos);
    secaoEncargos->addWidget(ajuda);
    secaoEncargos->addWidget(lblClausula_);
    secaoEncargos->addWidget(lblErro_);

    btnSalvar_ = new QPushButton(sBotaoSalvar.TextoQt(), this);
    btnSalvar_->setObjectName(QStringLiteral("btnSalvar"));
    btnSalvar_->setDefault(true);
    btnCancelar_ = new QPushButton(sBotaoCancelarConfiguracoes.TextoQt(), this);
    btnCancelar_->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSalvar_);
    botoes->addWidget(btnCancelar_);

    // Each section in a frame of its own, one under the other; the sections
    // to come go below this one.
    secoes_ = new QVBoxLayout;
    secoes_->addWidget(encargos);
    auto* leiaute = new QVBoxLayout(this);
    leiaute->addLayout(secoes_);
    leiaute->addLayout(botoes);
    // As large as its contents, the texts wrapped at a width of their own:
    // the dialog grows when a refusal is shown and shrinks back when it goes.
    for (QLabel* texto : {ajuda, lblClausula_, lblErro_}) {
        texto->setFixedWidth(texto->fontMetrics().averageCharWidth() * 64);
    }
    // Holds the dialog at its size hint, so the user cannot resize it.
    leiaute->setSizeConstraint(QLayout::SetFixedSize);

    connect(edtMulta_, &QLineEdit::textChanged, this, [this] { Atualizar(); });
    connect(edtJuros_, &QLineEdit::textChanged, this, [this] { Atualizar(); });
    // An EErro from writing the file is dealt with in btnSalvarClick; anything else thrown there
    // reaches Protegido before Qt's signal code.
    connect(btnSalvar_, &QPushButton::clicked, this,
            [this] { Protegido([this] { btnSalvarClick(); }); });
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    // The fields were filled before their signals were connected, so the labels get their first
    // contents here. The call has to come after both fields and both labels exist, since Atualizar
    // uses them without a check.
    Atualizar();

    edtMulta_->setFocus(Qt::OtherFocusReason);
    edtMulta_->selectAll();
}

// One refusal is enough for no value: a good fine beside a refused interest gives nullopt, never
// half a pair.
std::optional<TEncargos> TDialogoConfiguracoes::Encargos() const {
    const TLeituraEncargo multa = Ler(edtMulta_, LerMulta);
    const TLeituraEncargo juros = Ler(edtJuros_, LerJurosAoMes);
    if (!multa.Erro.empty() || !juros.Erro.empty()) {
        return std::nullopt;
    }
    return TEncargos{multa.Valor, juros.Valor};
}

// Rebuilds the whole message each time, one line per error: the file's first, then the fine's,
// then the interest's. The full stop is added here, so the error texts are expected without one.
void TDialogoConfiguracoes::Atualizar() {
    QStringList erros;
    if (!erroArquivo_.isEmpty()) {
        erros << erroArquivo_ + QLatin1Char('.');
    }
    for (const TLeituraEncargo& leitura :
         {Ler(edtMulta_, LerMulta), Ler(edtJuros_, LerJurosAoMes)}) {
        if (!leitura.Erro.empty()) {
            erros << QString::fromStdString(leitura.Erro) + QLatin1Char('.');
        }
    }
    lblErro_->setText(erros.join(QLatin1Char('\n')));
    lblErro_->setVisible(!erros.isEmpty());
    const std::optional<TEncargos> encargos = Encargos();
    // The clause never shows beside a refused field, but it can show beside the file's error.
    lblClausula_->setVisible(encargos.has_value());
    if (encargos) {
        lblClausula_->setText(encargos->Nenhum()
                                  ? sSemClausula.TextoQt()
                                  : sClausulaNasNotas.TextoQt().arg(
                                        QString::fromStdString(ClausulaEncargos(*encargos))));
    }
}

void TDialogoConfiguracoes::btnSalvarClick() {
    const std::optional<TEncargos> encargos = Encargos();
    // No value means that at least one field was refused: the focus goes to the fine if it is one
    // of them, else to the interest.
    if (!encargos) {
        // What is refused is said in the dialog already: back to its field.
        QLineEdit* campo = Ler(edtMulta_, LerMulta).Erro.empty() ? edtJuros_ : edtMulta_;
        campo->setFocus(Qt::OtherFocusReason);
        campo->selectAll();
        return;
    }
    try {
        SalvarEncargos(caminhoIni_, *encargos);
    } catch (const EErro& erro) {
        // The dialog stays open with the typed terms in place, so that saving can be tried again.
        MostrarMensagem(erro.what());
        edtMulta_->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}
