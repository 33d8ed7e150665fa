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

#include <utility>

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
                             });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosDialogoPagamento);

} // namespace

TDialogoPagamento::TDialogoPagamento(const QString& nota, int64_t saldo, TRegistrar registrar,
                                     QWidget* pai)
    : QDialog(pai), registrar_(std::move(registrar)) {
    setObjectName(QStringLiteral("TDialogoPagamento"));
    setWindowTitle(sTituloPagamento.TextoQt());

    lblNota_ = new QLabel(nota, this);
    lblNota_->setObjectName(QStringLiteral("lblNota"));
    lblNota_->setWordWrap(true);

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
    leiaute->setSizeConstraint(QLayout::SetFixedSize);
    edtValor_->setMinimumWidth(edtValor_->fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                               28);

    connect(btnRegistrar_, &QPushButton::clicked, this,
            [this] { Protegido([this] { btnRegistrarClick(); }); });
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);

    edtValor_->setFocus(Qt::OtherFocusReason);
    edtValor_->selectAll();
}

TValoresPagamento TDialogoPagamento::Valores() const {
    TValoresPagamento valores;
    valores.Centavos = CentavosDoValor(edtValor_->text().toStdString()).value_or(0);
    valores.Data = dtpData_->Data().value_or(QDate());
    valores.Observacao = edtObservacao_->text().trimmed().toStdString();
    valores.ImprimirRecibo = chkRecibo_->isChecked();
    return valores;
}

void TDialogoPagamento::btnRegistrarClick() {
    auto voltar = [](QLineEdit* campo, const std::string& texto) {
        MostrarMensagem(texto);
        campo->setFocus(Qt::OtherFocusReason);
        campo->selectAll();
    };
    const QString digitado = edtValor_->text().trimmed();
    if (!CentavosDoValor(digitado.toStdString())) {
        voltar(edtValor_, sValorPagoInvalido.TextoQt().arg(digitado).toStdString());
        return;
    }
    const TValoresPagamento valores = Valores();
    if (dtpData_->Invalida()) {
        voltar(dtpData_, sDataPagamentoInvalida.TextoQt().arg(dtpData_->text()).toStdString());
        return;
    }
    if (!valores.Data.isValid()) {
        voltar(dtpData_, sDataPagamentoVazia.Texto());
        return;
    }
    try {
        registrar_(valores);
    } catch (const ERecusaPagamento& recusa) {
        voltar(recusa.Campo() == TCampoPagamento::Data ? static_cast<QLineEdit*>(dtpData_)
                                                       : edtValor_,
               recusa.what());
        return;
    } catch (const EErro& erro) {
        voltar(edtValor_, erro.what());
        return;
    }
    accept();
}
