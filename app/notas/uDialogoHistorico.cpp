/*
 * Lists the payments of one note in a table, and prints again or reverses the chosen one. Ler
 * copies the payments from the register into pagamentos_ and writes table row i from element i, so
 * Escolhido can turn the current row straight into a payment. That shared index holds only while
 * the two are filled together. The buttons follow the chosen payment through AtualizarBotoes, and
 * a reversal ends with another Ler. Printing takes only the payment's number from the list and
 * reads the payment and its note from the register again.
 */
#include "app/notas/uDialogoHistorico.h"

#include "app/janela/uRelatoJanela.h"
#include "app/notas/uCelulas.h"
#include "platform/core/uRelogio.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uReciboImpressao.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The receipt of the payment as recorded, of its note as printed.
TDadosRecibo ReciboDoPagamento(const TPagamento& pagamento, const TNotaRegistrada& nota) {
    // The leading :: names the function at global scope, not this helper of the same name, which
    // only unpacks the register's records into the fields that one takes.
    return ::ReciboDoPagamento(TPagamentoRecibo{pagamento.Id, pagamento.Data, pagamento.Centavos,
                                                pagamento.SaldoApos, pagamento.MultaPaga,
                                                pagamento.JurosPagos, pagamento.Dispensado},
                               nota.Dados, nota.Parcela, nota.Parcelas);
}

// The history's columns: with late charges, each payment's parts and the
// principal it left open; without, the payment and the balance it left.
std::vector<const TRecursoTexto*> Colunas(bool comEncargos) {
    // Ler writes its cells in exactly this order, so a column added or moved here has to be added
    // or moved there too. The short list has 6 columns and the long one 10; Ler tells them apart
    // by that count alone.
    if (!comEncargos) {
        return {&sColunaRecibo,    &sColunaDataPagamento, &sColunaValorPago,
                &sColunaSaldoApos, &sColunaObservacao,    &sColunaEstorno};
    }
    return {&sColunaRecibo,     &sColunaDataPagamento, &sColunaValorPago,  &sColunaPrincipalPago,
            &sColunaMultaPaga,  &sColunaJurosPagos,    &sColunaDispensado, &sColunaPrincipalApos,
            &sColunaObservacao, &sColunaEstorno};
}

// One part other than zero is enough: a payment with no fine and no interest but 150 centavos
// waived still brings in the wide table.
bool TemEncargos(const TPagamento& p) {
    return p.MultaPaga != 0 || p.JurosPagos != 0 || p.Dispensado != 0;
}

} // namespace

TDadosRecibo SegundaViaDoRecibo(const TPagamento& pagamento, const TNotaRegistrada& nota,
                                const std::vector<TPagamento>& pagamentos, const QDate& hoje) {
    // The receipt starts out as the one first printed, with the SaldoApos stored with the payment.
    // Only the Reimpressao part is added, so the amounts on the copy match the first print.
    TDadosRecibo recibo = ReciboDoPagamento(pagamento, nota);
    TReimpressaoRecibo reimpressao{hoje, std::nullopt};
    // A reversal recorded in the same second as the payment counts as after
    // it: the copy then says what is open rather than risk a stale balance.
    const bool estornadoDepois =
        std::any_of(pagamentos.begin(), pagamentos.end(), [&](const TPagamento& outro) {
            // The payment's own reversal is left out by its Id, and reversals made before it was
            // recorded do not count. Payment 5 reversed at 10:30 matters to payment 7 recorded at
            // 10:00, but not to payment 8 recorded at 11:00.
            return outro.Id != pagamento.Id && outro.Estorno &&
                   outro.Estorno->EstornadoEm >= pagamento.RegistradoEm;
        });
    if (estornadoDepois) {
        // Left as nullopt when no such reversal exists, so the copy then carries no current
        // balance.
        reimpressao.SaldoAtual = nota.Saldo();
    }
    recibo.Reimpressao = reimpressao;
    return recibo;
}

namespace {

// The payment and its note as the register has them now.
std::pair<TPagamento, TNotaRegistrada> PagamentoENota(TRegistro& registro, int64_t pagamento) {
    std::optional<TPagamento> recebido = registro.Pagamento(pagamento);
    // The note is looked up only once the payment is found, so the single test of nota below
    // covers both a missing payment and a missing note, and recebido can be dereferenced after it.
    std::optional<TNotaRegistrada> nota = recebido ? registro.Nota(recebido->Nota) : std::nullopt;
    if (!nota) {
        throw ERegistro(sEstornoSemPagamento.Texto());
    }
    return {std::move(*recebido), std::move(*nota)};
}

} // namespace

// Unlike the second copy, this one does not look at Estorno and puts no Reimpressao mark on the
// receipt.
bool ImprimirReciboDoPagamento(TRegistro& registro, int64_t pagamento) {
    const auto [recebido, nota] = PagamentoENota(registro, pagamento);
    return SeImpresso([&] {
               return ImprimirRecibos({ReciboDoPagamento(recebido, nota)}, OpcoesDaJanela());
           })
        .has_value();
}

bool ImprimirSegundaViaRecibo(TRegistro& registro, int64_t pagamento) {
    const auto [recebido, nota] = PagamentoENota(registro, pagamento);
    // Tested on the payment just read, not on the dialog's list, which may still show it as
    // standing.
    if (recebido.Estorno) {
        throw ERegistro(
            sReciboEstornado.TextoQt()
                .arg(QString::number(recebido.Id), Data(recebido.Estorno->EstornadoEm.date()))
                .toStdString());
    }
    const TDadosRecibo segunda =
        SegundaViaDoRecibo(recebido, nota, registro.Pagamentos(nota.Id), Hoje());
    return SeImpresso([&] { return ImprimirRecibos({segunda}, OpcoesDaJanela()); }).has_value();
}

// The table starts with the 6 plain columns and Ler widens it if needed. The signals are connected
// before the first Ler, so the buttons follow the selection from the start.
TDialogoHistorico::TDialogoHistorico(TRegistro& registro, int64_t nota, QWidget* pai)
    : QDialog(pai), registro_(registro), nota_(nota) {
    setObjectName(QStringLiteral("TDialogoHistorico"));
    setWindowTitle(sTituloHistorico.TextoQt());
    lblNota_ = new QLabel(this);
    lblNota_->setObjectName(QStringLiteral("lblNota"));
    tblPagamentos_ = Tabela(this, "tblPagamentos", Colunas(false));
    btnReimprimir_ = Botao(this, sReimprimirRecibo, "btnReimprimir");
    btnEstornar_ = Botao(this, sEstornar, "btnEstornar");
    btnFechar_ = Botao(this, sFecharHistorico, "btnFechar");
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnReimprimir_);
    botoes->addWidget(btnEstornar_);
    botoes->addStretch();
    botoes->addWidget(btnFechar_);
    auto* leiaute = new QVBoxLayout(this);
    leiaute->addWidget(lblNota_);
    leiaute->addWidget(tblPagamentos_, 1);
    leiaute->addLayout(botoes);
    resize(760, 320);

    // Qt does not support exceptions leaving a slot, so the two handlers that can throw run
    // through Protegido.
    connect(btnReimprimir_, &QPushButton::clicked, this,
            [this] { Protegido([this] { btnReimprimirClick(); }); });
    connect(btnEstornar_, &QPushButton::clicked, this,
            [this] { Protegido([this] { btnEstornarClick(); }); });
    connect(btnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(tblPagamentos_, &QTableWidget::itemSelectionChanged, this,
            [this] { AtualizarBotoes(); });
    Ler();
    // Chooses the last payment in the list. With no payments this passes -1, which Escolher
    // ignores apart from refreshing the buttons.
    Escolher(static_cast<int>(pagamentos_.size()) - 1);
    tblPagamentos_->setFocus(Qt::OtherFocusReason);
}

void TDialogoHistorico::Ler() {
    const std::optional<TNotaRegistrada> nota = registro_.Nota(nota_);
    pagamentos_ = registro_.Pagamentos(nota_);
    QString texto = nota ? DescricaoNota(*nota) : QString();
    if (pagamentos_.empty()) {
        texto += QStringLiteral("\n\n") + sSemPagamentos.TextoQt();
    }
    lblNota_->setText(texto);
    // Taken before setRowCount, which can move or drop the current row.
    const int escolhida = tblPagamentos_->currentRow();
    // A note printed with charges, or one whose payments paid some (its
    // terms aside), shows each payment's parts.
    const bool comEncargos = (nota && !nota->Encargos.Nenhum()) ||
                             std::any_of(pagamentos_.begin(), pagamentos_.end(), TemEncargos);
    const std::vector<const TRecursoTexto*> colunas = Colunas(comEncargos);
    // The headers are rewritten only when the layout changes. The cells need no such test, as each
    // row is filled anew below.
    if (tblPagamentos_->columnCount() != static_cast<int>(colunas.size())) {
        tblPagamentos_->setColumnCount(static_cast<int>(colunas.size()));
        QStringList titulos;
        for (const TRecursoTexto* titulo : colunas) {
            titulos << titulo->TextoQt();
        }
        tblPagamentos_->setHorizontalHeaderLabels(titulos);
    }
    tblPagamentos_->setRowCount(static_cast<int>(pagamentos_.size()));
    for (int i = 0; i < static_cast<int>(pagamentos_.size()); ++i) {
        const TPagamento& p = pagamentos_[static_cast<std::size_t>(i)];
        // Advances with each cell written, so the columns after the optional four land in the
        // right place in both layouts.
        int coluna = 0;
        Celula(tblPagamentos_, i, coluna++, QString::number(p.Id), Qt::AlignRight);
        Celula(tblPagamentos_, i, coluna++, Data(p.Data), Qt::AlignHCenter);
        Celula(tblPagamentos_, i, coluna++, Valor(p.Centavos), Qt::AlignRight);
        if (comEncargos) {
            Celula(tblPagamentos_, i, coluna++, Valor(p.Principal()), Qt::AlignRight);
            Celula(tblPagamentos_, i, coluna++, Valor(p.MultaPaga), Qt::AlignRight);
            Celula(tblPagamentos_, i, coluna++, Valor(p.JurosPagos), Qt::AlignRight);
            // What was waived, with why; nothing when nothing was.
            Celula(tblPagamentos_, i, coluna++,
                   p.Dispensado != 0 ? Valor(p.Dispensado) + QStringLiteral(" (") +
                                           Qt8(p.MotivoDispensa) + QStringLiteral(")")
                                     : QString());
        }
        // The same stored value in both layouts; only the title differs, sColunaSaldoApos or
        // sColunaPrincipalApos.
        Celula(tblPagamentos_, i, coluna++, Valor(p.SaldoApos), Qt::AlignRight);
        Celula(tblPagamentos_, i, coluna++, Qt8(p.Observacao));
        Celula(tblPagamentos_, i, coluna,
               p.Estorno ? sEstornado.TextoQt().arg(Data(p.Estorno->EstornadoEm.date()),
                                                    Qt8(p.Estorno->Motivo))
                         : QString());
    }
    tblPagamentos_->resizeColumnsToContents();
    if (escolhida >= 0) {
        Escolher(escolhida);
    }
    // Needed when no row was current, since Escolher, which also refreshes the buttons, was then
    // not called.
    AtualizarBotoes();
}

// The pointer goes into pagamentos_ and dies at the next Ler, which replaces the vector; copy what
// is needed before reloading. A row can be current without being selected, so both are tested, and
// nullptr means nothing is chosen.
const TPagamento* TDialogoHistorico::Escolhido() const {
    const int linha = tblPagamentos_->currentRow();
    if (linha < 0 || linha >= static_cast<int>(pagamentos_.size()) ||
        tblPagamentos_->selectedItems().isEmpty()) {
        return nullptr;
    }
    return &pagamentos_[static_cast<std::size_t>(linha)];
}

// A row out of range leaves the selection as it is. Ler relies on this when the list has become
// shorter than the row it remembered.
void TDialogoHistorico::Escolher(int linha) {
    if (linha >= 0 && linha < tblPagamentos_->rowCount()) {
        tblPagamentos_->selectRow(linha);
    }
    AtualizarBotoes();
}

void TDialogoHistorico::AtualizarBotoes() {
    const TPagamento* escolhido = Escolhido();
    // A reversed payment's receipt no longer stands for anything paid.
    const bool vale = escolhido != nullptr && !escolhido->Estorno;
    btnReimprimir_->setEnabled(vale);
    btnEstornar_->setEnabled(vale);
}

void TDialogoHistorico::btnReimprimirClick() {
    const TPagamento* escolhido = Escolhido();
    // The handler can be called without the button, so the button's condition is tested again
    // here.
    if (escolhido == nullptr || escolhido->Estorno) {
        return;
    }
    // The list may be older than the register: what is printed is read anew.
    const int64_t id = escolhido->Id;
    try {
        ImprimirSegundaViaRecibo(registro_, id);
    } catch (const ERegistro&) {
        // The reload shows the state that made the register refuse, and the same exception then
        // goes on to the caller. The pointer escolhido is no longer valid after it; only id was
        // needed.
        Ler();
        throw;
    }
}

void TDialogoHistorico::btnEstornarClick() {
    const TPagamento* escolhido = Escolhido();
    if (escolhido == nullptr || escolhido->Estorno) {
        return;
    }
    // A copy, because the prompt below runs its own event loop and a pointer into pagamentos_
    // would not survive a reload. EstornarPagamento receives it along with the number, as the
    // payment the user saw.
    const TPagamento mostrado = *escolhido;
    const int64_t id = mostrado.Id;
    const QString pergunta = sMotivoEstorno.TextoQt().arg(
        QString::number(id), Valor(escolhido->Centavos), Data(escolhido->Data));
    QString motivo;
    for (;;) {
        bool ok = false;
        // The last text is offered again as the starting value, so a refused reason can be
        // corrected instead of retyped. Cancelling leaves without touching the register.
        motivo = QInputDialog::getText(this, sTituloEstorno.TextoQt(), pergunta, QLineEdit::Normal,
                                       motivo, &ok);
        if (!ok) {
            return;
        }
        try {
            registro_.EstornarPagamento(id, motivo.toStdString(), mostrado);
            break;
        } catch (const ERecusaPagamento& recusa) {
            // A blank reason: asked again; anything else ends here.
            if (recusa.Campo() != TCampoPagamento::Motivo) {
                throw;
            }
            MostrarMensagem(recusa.what());
        }
    }
    // Reached only after the reversal succeeded. The row stays chosen, now with its reversal, so
    // both commands become disabled for it.
    Ler();
}
