/*
 * Asks for the amount, date and remark of a payment, plus a waiver when the note has late charges,
 * and hands them to a callback that records them. With charges, AtualizarDevido asks a second
 * callback what is owed on the chosen date, keeps the answer in devido_ and proposes the amount
 * until the user types one. btnRegistrarClick checks the fields, gathers them through Valores and
 * closes the dialog only if the recording callback returns without throwing. The charge widgets
 * exist only in the form with charges, so code shared by both forms must test for them first.
 */
#include "app/notas/uDialogoPagamento.h"

#include "app/controles/uSeletorData.h"
#include "platform/core/uErros.h"
#include "platform/core/uRelogio.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uTratadorErros.h"
#include "registro/uRegistro.h"
#include "textutil/uValor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// The table is a function-local static, built on the first call, so it is ready even if asked for
// during static initialisation. In the labels, & marks the keyboard shortcut letter; the letters
// used here are all different and should stay so, as they meet in one dialog. Each %1 is filled by
// arg when the text is shown.
TTabelaRecursos& RecursosDialogoPagamento() {
    static TTabelaRecursos tabela(
        "udialogopagamento", {
                                 {"stitulo", "Record payment"},
                                 {"svalor", "&Amount (R$):"},
                                 {"sdata", "&Date:"},
                                 {"sobservacao", "Re&mark:"},
                                 {"srecibo", "&Print receipt"},
                                 {"sregistrar", "&Record"},
                                 {"scancelar", "Cancel"},
                                 {"svalorinvalido", "The amount \"%1\" is not valid."},
                                 {"sdatavazia", "Enter the date of the payment."},
                                 {"sdatainvalida", "The date of the payment, %1, does not exist."},
                                 {"sprincipal", "Principal open:"},
                                 {"smulta", "Fine:"},
                                 {"sjuros", "Interest:"},
                                 {"stotal", "Total owed on %1:"},
                                 {"sdispensar", "&Waive charges"},
                                 {"sdispensa", "Amount wai&ved (R$):"},
                                 {"smotivodispensa", "Rea&son for the waiver:"},
                                 {"sdispensainvalida", "The amount waived \"%1\" is not valid."},
                             });
    return tabela;
}

namespace {

// An object at namespace scope, so the table function is handed over during static initialisation,
// with no call needed from the dialog.
const TRegistroRecursos registro(RecursosDialogoPagamento);

} // namespace

namespace {

// For labels only. The editable fields get the bare TextoCentavos text, because CentavosDoValor
// reads them back.
QString Reais(int64_t centavos) {
    return QStringLiteral("R$ ") + QString::fromStdString(TextoCentavos(centavos));
}

// An amount shown, right-aligned, in its own label.
QLabel* Quantia(QWidget* pai, const char* nome) {
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return rotulo;
}

} // namespace

// The form without charges: empty terms and an empty devido function, either of which makes
// comEncargos false in the constructor below.
TDialogoPagamento::TDialogoPagamento(const QString& nota, int64_t saldo, TRegistrar registrar,
                                     QWidget* pai)
    : TDialogoPagamento(nota, saldo, TEncargos{}, {}, std::move(registrar), pai) {}

TDialogoPagamento::TDialogoPagamento(const QString& nota, int64_t saldo, const TEncargos& encargos,
                                     TDevidoNoDia devido, TRegistrar registrar, QWidget* pai)
    : QDialog(pai), registrar_(std::move(registrar)), devidoNoDia_(std::move(devido)) {
    setObjectName(QStringLiteral("TDialogoPagamento"));
    setWindowTitle(sTituloPagamento.TextoQt());
    // Both are needed: terms without a function to work out the day's amounts give the plain form.
    const bool comEncargos = !encargos.Nenhum() && devidoNoDia_;

    lblNota_ = new QLabel(nota, this);
    lblNota_->setObjectName(QStringLiteral("lblNota"));
    lblNota_->setWordWrap(true);

    // With charges, AtualizarDevido below proposes what is owed today.
    edtValor_ = new QLineEdit(QString::fromStdString(TextoCentavos(saldo)), this);
    edtValor_->setObjectName(QStringLiteral("edtValor"));
    edtValor_->setAlignment(Qt::AlignRight);
    edtValor_->setMaxLength(20);
    dtpData_ = new TSeletorData(this);
    dtpData_->setObjectName(QStringLiteral("dtpData"));
    dtpData_->DefinirData(Hoje());
    edtObservacao_ = new QLineEdit(this);
    edtObservacao_->setObjectName(QStringLiteral("edtObservacao"));
    edtObservacao_->setMaxLength(200);
    chkRecibo_ = new QCheckBox(sImprimirRecibo.TextoQt(), this);
    chkRecibo_->setObjectName(QStringLiteral("chkRecibo"));
    chkRecibo_->setChecked(true);

    auto* campos = new QFormLayout;
    campos->addRow(sRotuloValorPago.TextoQt(), edtValor_);
    campos->addRow(sRotuloDataPagamento.TextoQt(), dtpData_);
    if (comEncargos) {
        lblPrincipal_ = Quantia(this, "lblPrincipal");
        lblMulta_ = Quantia(this, "lblMulta");
        lblJuros_ = Quantia(this, "lblJuros");
        lblTotal_ = Quantia(this, "lblTotal");
        QFont negrito = lblTotal_->font();
        negrito.setBold(true);
        lblTotal_->setFont(negrito);
        lblRotuloTotal_ = new QLabel(this);
        lblRotuloTotal_->setObjectName(QStringLiteral("lblRotuloTotal"));
        chkDispensar_ = new QCheckBox(sDispensarEncargos.TextoQt(), this);
        chkDispensar_->setObjectName(QStringLiteral("chkDispensar"));
        edtDispensa_ = new QLineEdit(this);
        edtDispensa_->setObjectName(QStringLiteral("edtDispensa"));
        edtDispensa_->setAlignment(Qt::AlignRight);
        edtDispensa_->setMaxLength(20);
        // Stays disabled, like the reason field, until chkDispensar_ is checked.
        edtDispensa_->setEnabled(false);
        edtMotivoDispensa_ = new QLineEdit(this);
        edtMotivoDispensa_->setObjectName(QStringLiteral("edtMotivoDispensa"));
        edtMotivoDispensa_->setMaxLength(200);
        edtMotivoDispensa_->setEnabled(false);
        campos->addRow(sRotuloPrincipalDevido.TextoQt(), lblPrincipal_);
        campos->addRow(sRotuloMultaDevida.TextoQt(), lblMulta_);
        campos->addRow(sRotuloJurosDevidos.TextoQt(), lblJuros_);
        campos->addRow(lblRotuloTotal_, lblTotal_);
        campos->addRow(QString(), chkDispensar_);
        campos->addRow(sRotuloDispensa.TextoQt(), edtDispensa_);
        campos->addRow(sRotuloMotivoDispensa.TextoQt(), edtMotivoDispensa_);
    }
    campos->addRow(sRotuloObservacao.TextoQt(), edtObservacao_);
    campos->addRow(QString(), chkRecibo_);

    btnRegistrar_ = new QPushButton(sBotaoRegistrarPagamento.TextoQt(), this);
    btnRegistrar_->setObjectName(QStringLiteral("btnRegistrar"));
    btnRegistrar_->setDefault(true);
    btnCancelar_ = new QPushButton(sBotaoCancelarPagamento.TextoQt(), this);
    btnCancelar_->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnRegistrar_);
    botoes->addWidget(btnCancelar_);

    auto* leiaute = new QVBoxLayout(this);
    leiaute->addWidget(lblNota_);
    leiaute->addLayout(campos);
    leiaute->addLayout(botoes);
    // The dialog is held at the size its layout asks for and cannot be resized, so the minimum
    // width below is what gives the fields room: with a zero 8 pixels wide, 28 of them make 224.
    leiaute->setSizeConstraint(QLayout::SetFixedSize);
    edtValor_->setMinimumWidth(edtValor_->fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                               28);

    connect(btnRegistrar_, &QPushButton::clicked, this,
            [this] { Protegido([this] { btnRegistrarClick(); }); });
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    if (comEncargos) {
        // textEdited fires for the user's typing but not for setText, so the amounts proposed by
        // AtualizarDevido do not count as typed. With textChanged, the first proposal would stop
        // all later ones.
        connect(edtValor_, &QLineEdit::textEdited, this, [this] { valorDigitado_ = true; });
        connect(dtpData_, &TSeletorData::dataAlterada, this, [this] { AtualizarDevido(); });
        connect(chkDispensar_, &QCheckBox::toggled, this, [this](bool dispensar) {
            // The waiver text is set before AtualizarDevido runs, which reads it back to work out
            // the amount. It has to be called here because setText does not fire textEdited. If
            // the charges are 300 centavos and the total 10300, checking the box fills in the 300
            // and the amount proposed drops to 10000.
            edtDispensa_->setEnabled(dispensar);
            edtMotivoDispensa_->setEnabled(dispensar);
            // The whole of the charges proposed; nothing waived once unchecked.
            edtDispensa_->setText(dispensar && devido_
                                      ? QString::fromStdString(TextoCentavos(devido_->Encargos()))
                                      : QString());
            AtualizarDevido();
            if (dispensar) {
                edtDispensa_->setFocus(Qt::OtherFocusReason);
                edtDispensa_->selectAll();
            }
        });
        connect(edtDispensa_, &QLineEdit::textEdited, this, [this] { AtualizarDevido(); });
        // The first call replaces the plain balance put in edtValor_ with what is owed on the date
        // shown.
        AtualizarDevido();
    }

    edtValor_->setFocus(Qt::OtherFocusReason);
    edtValor_->selectAll();
}

// Zero means nothing is waived: no charges on this form, the box unchecked or the field blank. An
// empty result means text that cannot be read as an amount, which btnRegistrarClick refuses. The
// null test comes first because the plain form has no check box.
std::optional<int64_t> TDialogoPagamento::DispensaDigitada() const {
    if (chkDispensar_ == nullptr || !chkDispensar_->isChecked()) {
        return 0;
    }
    const QString texto = edtDispensa_->text().trimmed();
    if (texto.isEmpty()) {
        return 0;
    }
    return CentavosDoValor(texto.toStdString());
}

// Only for the form with charges, since it uses the labels and devidoNoDia_ without testing them.
void TDialogoPagamento::AtualizarDevido() {
    const std::optional<QDate> data = dtpData_->Invalida() ? std::nullopt : dtpData_->Data();
    // Cleared first, so that a missing date or a failed reading leaves no amounts from the day
    // chosen before.
    devido_.reset();
    if (data) {
        // What cannot be read now (the register busy) is shown as unknown;
        // recording the payment says what is wrong.
        try {
            devido_ = devidoNoDia_(*data);
        } catch (const EErro&) {
        }
    }
    const QString nada = QStringLiteral("\u2014");
    lblPrincipal_->setText(devido_ ? Reais(devido_->Principal) : nada);
    lblMulta_->setText(devido_ ? Reais(devido_->Multa) : nada);
    lblJuros_->setText(devido_ ? Reais(devido_->Juros) : nada);
    lblTotal_->setText(devido_ ? Reais(devido_->Total()) : nada);
    lblRotuloTotal_->setText(
        sRotuloTotalDevido.TextoQt().arg(data ? data->toString(u"dd/MM/yyyy") : nada));
    // Once the user has typed an amount it is never replaced, even if the date or the waiver
    // changes. When what is owed is unknown, the last proposal stays in the field.
    if (!valorDigitado_ && devido_) {
        // Unreadable text counts as 0 here, and a waiver above the charges is cut to them: with
        // charges of 300, a typed 500 takes off 300. This shapes only the proposal; Valores passes
        // on the waiver as typed.
        const int64_t dispensa =
            std::clamp<int64_t>(DispensaDigitada().value_or(0), 0, devido_->Encargos());
        // setText drops the selection, so it is noted before and restored after; the user can then
        // still type straight over the new proposal.
        const bool escolhido = edtValor_->selectedText() == edtValor_->text();
        edtValor_->setText(QString::fromStdString(TextoCentavos(devido_->Total() - dispensa)));
        if (escolhido) {
            edtValor_->selectAll();
        }
    }
}

// Unreadable amounts become 0 here and a missing date becomes an invalid QDate, so the result
// alone cannot tell a typing error from a zero. btnRegistrarClick tests the raw fields for that
// reason.
TValoresPagamento TDialogoPagamento::Valores() const {
    TValoresPagamento valores;
    valores.Centavos = CentavosDoValor(edtValor_->text().toStdString()).value_or(0);
    valores.Data = dtpData_->Data().value_or(QDate());
    valores.Observacao = edtObservacao_->text().trimmed().toStdString();
    valores.ImprimirRecibo = chkRecibo_->isChecked();
    valores.Dispensa = DispensaDigitada().value_or(0);
    // Without a waiver the reason is left out, even if its field still holds text from before the
    // box was unchecked.
    if (valores.Dispensa != 0) {
        valores.MotivoDispensa = edtMotivoDispensa_->text().trimmed().toStdString();
    }
    return valores;
}

void TDialogoPagamento::btnRegistrarClick() {
    // Shows the message first, then puts the keyboard in the field at fault with its text
    // selected, ready to be overtyped.
    auto voltar = [](QLineEdit* campo, const std::string& texto) {
        MostrarMensagem(texto);
        campo->setFocus(Qt::OtherFocusReason);
        campo->selectAll();
    };
    const QString digitado = edtValor_->text().trimmed();
    // This and the waiver test come before Valores, which would turn both errors into 0.
    if (!CentavosDoValor(digitado.toStdString())) {
        voltar(edtValor_, sValorPagoInvalido.TextoQt().arg(digitado).toStdString());
        return;
    }
    // Fails only when the waiver box exists and is checked, so edtDispensa_ is not null here. The
    // same holds for edtMotivoDispensa_ in the next test, as a waiver above 0 needs that box.
    if (!DispensaDigitada()) {
        voltar(edtDispensa_,
               sDispensaInvalida.TextoQt().arg(edtDispensa_->text().trimmed()).toStdString());
        return;
    }
    const TValoresPagamento valores = Valores();
    if (valores.Dispensa > 0 && valores.MotivoDispensa.empty()) {
        voltar(edtMotivoDispensa_, sDispensaSemMotivo.Texto());
        return;
    }
    // Tested before the empty date, so that a date that does not exist is quoted back as typed
    // instead of being reported as missing.
    if (dtpData_->Invalida()) {
        voltar(dtpData_, sDataPagamentoInvalida.TextoQt().arg(dtpData_->text()).toStdString());
        return;
    }
    if (!valores.Data.isValid()) {
        voltar(dtpData_, sDataPagamentoVazia.Texto());
        return;
    }
    try {
        // The dialog is still open while the payment is recorded, so a refusal keeps all that was
        // typed and the user can correct it and try again.
        registrar_(valores);
    } catch (const ERecusaPagamento& recusa) {
        // The amount is the fallback for refusals that name no field handled here. The waiver
        // field is chosen only if it exists and is enabled, because a disabled field cannot take
        // the keyboard.
        QLineEdit* campo = edtValor_;
        if (recusa.Campo() == TCampoPagamento::Data) {
            campo = dtpData_;
        } else if (recusa.Campo() == TCampoPagamento::Dispensa && edtDispensa_ != nullptr &&
                   edtDispensa_->isEnabled()) {
            campo = edtDispensa_;
        }
        voltar(campo, recusa.what());
        return;
    } catch (const EErro& erro) {
        // Other errors name no field, so the keyboard goes back to the amount. What is not an
        // EErro passes on to Protegido when the button was clicked.
        voltar(edtValor_, erro.what());
        return;
    }
    // The only path that accepts the dialog; each failure above returns before it.
    accept();
}
