/*
 * Builds receipts from recorded payments, shows one note's payment history and lists the overdue
 * notes. The two print functions take a payment's id, read the payment and its note from the
 * register, and hand the receipt to ImprimirRecibos. The history dialog keeps what it read in
 * pagamentos_, whose order is that of the table's rows, and reads it again after a reversal or
 * when a reprint ends in ERegistro. The overdue dialog takes its totals once from ResumoVencidas,
 * while its notes come in pages through TModeloVencidas, which translates its own column numbers
 * into those of TModeloNotas.
 */
#include "app/notas/uPagamentosJanela.h"

#include "app/janela/uRelatoJanela.h"
#include "app/notas/uFormNotas.h"
#include "app/notas/uModeloNotas.h"
#include "nota/uMoeda.h"
#include "platform/core/uRegional.h"
#include "platform/core/uRelogio.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uReciboImpressao.h"
#include "textutil/uDocumentos.h"
#include "textutil/uValor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// The table is a local static, built on the first call, so code that runs during static
// initialization can already ask for it. Each key must be spelled as in the TRecursoTexto
// constants of the header. The placeholders are filled by number, so a text may use them in
// another order, and the no-break space keeps R$ on the same line as its amount.
TTabelaRecursos& RecursosPagamentosJanela() {
    static TTabelaRecursos tabela(
        "upagamentosjanela",
        {
            {"sdescricaonota", "Note No. %1 — %2\nAmount R$\u00A0%3, open R$\u00A0%4"},
            {"stitulohistorico", "Payments of the note"},
            {"scolunasaldo", "Balance after"},
            {"scolunaestorno", "Reversal"},
            {"sestornado", "Reversed on %1: %2"},
            {"ssempagamentos", "No payment recorded for this note."},
            {"sreimprimir", "Print &receipt again"},
            {"sestornar", "Re&verse…"},
            {"sreciboestornado",
             "Receipt No. %1 is not printed again: its payment was reversed on %2."},
            {"sfechar", "Close"},
            {"stituloestorno", "Reverse payment"},
            {"smotivoestorno", "Reason for reversing receipt No. %1 (R$ %2, paid on %3):"},
            {"stitulovencidas", "Overdue notes"},
            {"scolunadias", "Days late"},
            {"scolunaemaberto", "Open"},
            {"scolunavencido", "Overdue"},
            {"sfaixa1", "1 to 30 days: %1, R$ %2"},
            {"sfaixa2", "31 to 60 days: %1, R$ %2"},
            {"sfaixa3", "61 to 90 days: %1, R$ %2"},
            {"sfaixa4", "Over 90 days: %1, R$ %2"},
            {"sfaixatotal", "Overdue in all: %1, R$ %2"},
            {"sdevedores", "By customer:"},
        });
    return tabela;
}

namespace {

// Takes the function rather than the table, so nothing here depends on the order in which files
// are initialized. Several functions below have a parameter also called registro, which hides this
// constant inside them.
const TRegistroRecursos registro(RecursosPagamentosJanela);

// Reads the bytes as UTF-8, which is what fromStdString expects; text in another encoding would
// lose its accents.
QString Qt8(const std::string& texto) {
    return QString::fromStdString(texto);
}

// Amounts stay whole centavos until they are shown: 150000 is R$ 1.500,00. The currency sign is
// written by the texts that receive the amount, not here.
QString Valor(int64_t centavos) {
    return Qt8(TextoCentavos(centavos));
}

QString Data(const QDate& data) {
    return Qt8(DataCurta(data));
}

// A read-only table of whole rows, one chosen at a time.
QTableWidget* Tabela(QWidget* pai, const char* nome,
                     const std::vector<const TRecursoTexto*>& titulos) {
    // Starts with no rows: the caller sets the row count before filling cells, since Celula can
    // only place an item in a row that exists.
    auto* tabela = new QTableWidget(0, static_cast<int>(titulos.size()), pai);
    tabela->setObjectName(QString::fromLatin1(nome));
    QStringList textos;
    for (const TRecursoTexto* titulo : titulos) {
        textos << titulo->TextoQt();
    }
    tabela->setHorizontalHeaderLabels(textos);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setAlternatingRowColors(true);
    tabela->setWordWrap(false);
    // Tab leaves the table for the next control instead of walking through the cells, so the
    // buttons can be reached from the keyboard.
    tabela->setTabKeyNavigation(false);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setHighlightSections(false);
    tabela->horizontalHeader()->setStretchLastSection(true);
    return tabela;
}

// The table becomes the owner of the item and deletes the one it replaces, so the same cell can be
// filled again on each reading without clearing it first. Callers give only the horizontal
// alignment; the vertical centre is added here.
void Celula(QTableWidget* tabela, int linha, int coluna, const QString& texto,
            Qt::Alignment alinhamento = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alinhamento | Qt::AlignVCenter);
    tabela->setItem(linha, coluna, item);
}

QPushButton* Botao(QWidget* pai, const TRecursoTexto& texto, const char* nome) {
    auto* botao = new QPushButton(texto.TextoQt(), pai);
    botao->setObjectName(QString::fromLatin1(nome));
    return botao;
}

} // namespace

QString DescricaoNota(const TNotaRegistrada& nota) {
    // All four values go in one arg call, which replaces them in a single pass. With chained
    // calls, an issuer's name containing "%3" would be taken for a placeholder and receive the
    // amount.
    return sDescricaoNota.TextoQt().arg(Qt8(nota.Dados.Numero), Qt8(nota.Dados.EmitenteNome),
                                        Valor(nota.Dados.Centavos), Valor(nota.Saldo()));
}

TDadosRecibo ReciboDoPagamento(const TPagamento& pagamento, const TNotaRegistrada& nota) {
    const TDadosNota& d = nota.Dados;
    TDadosRecibo recibo;
    recibo.Numero = std::to_string(pagamento.Id);
    recibo.Centavos = pagamento.Centavos;
    recibo.PagadorNome = d.EmitenteNome;
    recibo.PagadorCpfCnpj = d.EmitenteCpfCnpj;
    // Part of the note's amount: partial while it leaves a balance, else the
    // payment of the balance that settles the note.
    if (pagamento.SaldoApos > 0) {
        // For a note of 1.500,00, a payment of 1.000,00 has a SaldoApos of 500,00 and is partial,
        // whatever was paid before it.
        recibo.Tipo = TTipoPagamento::Parcial;
    } else if (pagamento.Centavos < d.Centavos) {
        // The last 500,00 of a note of 1.500,00 leaves 0 and is less than the whole, so it settles
        // the note. A single payment of 1.500,00 matches neither branch and keeps the type a new
        // TDadosRecibo starts with.
        recibo.Tipo = TTipoPagamento::Quitacao;
    }
    // Comes from the payment and not from nota.Saldo(), which is the balance now: later payments
    // and reversals must not change what this receipt says.
    recibo.SaldoCentavos = pagamento.SaldoApos;
    recibo.NumeroNota = d.Numero;
    recibo.VencimentoNota = d.DataVencimento;
    recibo.Parcela = nota.Parcela;
    recibo.Parcelas = nota.Parcelas;
    recibo.PracaPagamento = d.PracaPagamento;
    recibo.DataPagamento = pagamento.Data;
    recibo.CredorNome = d.CredorNome;
    recibo.CredorCpfCnpj = d.CredorCpfCnpj;
    // The amount in words in the currency the window writes.
    recibo.MoedaSingular = sMoedaSingular.Texto();
    recibo.MoedaPlural = sMoedaPlural.Texto();
    return recibo;
}

TDadosRecibo SegundaViaDoRecibo(const TPagamento& pagamento, const TNotaRegistrada& nota,
                                const std::vector<TPagamento>& pagamentos, const QDate& hoje) {
    TDadosRecibo recibo = ReciboDoPagamento(pagamento, nota);
    // The copy starts with its day alone; the current balance is added below only when a reversal
    // has made the recorded one out of date.
    TReimpressaoRecibo reimpressao{hoje, std::nullopt};
    // A reversal recorded in the same second as the payment counts as after
    // it: the copy then says what is open rather than risk a stale balance.
    const bool estornadoDepois =
        std::any_of(pagamentos.begin(), pagamentos.end(), [&](const TPagamento& outro) {
            // The payment itself is left out, so only the reversal of another one counts. A
            // reversal made before this payment was recorded does not count either, because
            // SaldoApos was recorded after it.
            return outro.Id != pagamento.Id && outro.Estorno &&
                   outro.Estorno->EstornadoEm >= pagamento.RegistradoEm;
        });
    if (estornadoDepois) {
        // Say a note of 1.500,00 received 500,00 and then 300,00, leaving 700,00, and the first
        // payment was reversed afterwards. The second receipt still carries 700,00 as its
        // SaldoApos, and this adds the 1.200,00 now open.
        reimpressao.SaldoAtual = nota.Saldo();
    }
    recibo.Reimpressao = reimpressao;
    return recibo;
}

namespace {

// The payment and its note as the register has them now.
std::pair<TPagamento, TNotaRegistrada> PagamentoENota(TRegistro& registro, int64_t pagamento) {
    std::optional<TPagamento> recebido = registro.Pagamento(pagamento);
    // The note is looked up only when the payment was found, so the single test below covers both
    // a missing payment and a missing note.
    std::optional<TNotaRegistrada> nota = recebido ? registro.Nota(recebido->Nota) : std::nullopt;
    if (!nota) {
        throw ERegistro(sEstornoSemPagamento.Texto());
    }
    // Both optionals hold a value by now, and they are moved out because nothing here uses them
    // again.
    return {std::move(*recebido), std::move(*nota)};
}

} // namespace

void ImprimirReciboDoPagamento(TRegistro& registro, int64_t pagamento) {
    // Only the id comes from the caller; amounts, names and balance are read here, so the receipt
    // does not depend on what a window had on screen.
    const auto [recebido, nota] = PagamentoENota(registro, pagamento);
    ImprimirRecibos({ReciboDoPagamento(recebido, nota)}, OpcoesDaJanela());
}

void ImprimirSegundaViaRecibo(TRegistro& registro, int64_t pagamento) {
    const auto [recebido, nota] = PagamentoENota(registro, pagamento);
    // Tested on the payment just read, before anything goes to the printer: the caller's list may
    // date from before the reversal.
    if (recebido.Estorno) {
        throw ERegistro(
            sReciboEstornado.TextoQt()
                .arg(QString::number(recebido.Id), Data(recebido.Estorno->EstornadoEm.date()))
                .toStdString());
    }
    // All the note's payments are read, not just this one, because SegundaViaDoRecibo must look
    // for a reversal among the others.
    ImprimirRecibos({SegundaViaDoRecibo(recebido, nota, registro.Pagamentos(nota.Id), Hoje())},
                    OpcoesDaJanela());
}

// ---------------------------------------------------------------------------

TDialogoHistorico::TDialogoHistorico(TRegistro& registro, int64_t nota, QWidget* pai)
    : QDialog(pai), registro_(registro), nota_(nota) {
    setObjectName(QStringLiteral("TDialogoHistorico"));
    setWindowTitle(sTituloHistorico.TextoQt());
    lblNota_ = new QLabel(this);
    lblNota_->setObjectName(QStringLiteral("lblNota"));
    tblPagamentos_ = Tabela(this, "tblPagamentos",
                            {&sColunaRecibo, &sColunaDataPagamento, &sColunaValorPago,
                             &sColunaSaldoApos, &sColunaObservacao, &sColunaEstorno});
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

    // The handlers let exceptions out, such as ERegistro from a reprint, and Qt does not support
    // an exception leaving a slot, so each one runs inside Protegido.
    connect(btnReimprimir_, &QPushButton::clicked, this,
            [this] { Protegido([this] { btnReimprimirClick(); }); });
    connect(btnEstornar_, &QPushButton::clicked, this,
            [this] { Protegido([this] { btnEstornarClick(); }); });
    connect(btnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(tblPagamentos_, &QTableWidget::itemSelectionChanged, this,
            [this] { AtualizarBotoes(); });
    // Comes after the labels, table and buttons are made, since it fills the first two and ends by
    // enabling or disabling the buttons. No row is current yet, so it chooses none.
    Ler();
    // The payments are in the order recorded, so the last row is the newest. With no payments this
    // passes -1, which Escolher ignores.
    Escolher(static_cast<int>(pagamentos_.size()) - 1);
    tblPagamentos_->setFocus(Qt::OtherFocusReason);
}

// Replaces pagamentos_ and writes the table from it, row i showing element i; Escolhido relies on
// that match. A pointer obtained from Escolhido before this call must not be used after it.
void TDialogoHistorico::Ler() {
    const std::optional<TNotaRegistrada> nota = registro_.Nota(nota_);
    pagamentos_ = registro_.Pagamentos(nota_);
    // A note the register no longer has leaves the description empty instead of failing; the
    // payments are still listed if there are any.
    QString texto = nota ? DescricaoNota(*nota) : QString();
    if (pagamentos_.empty()) {
        texto += QStringLiteral("\n\n") + sSemPagamentos.TextoQt();
    }
    lblNota_->setText(texto);
    // Taken before the row count changes, because removing rows can move the current row or leave
    // none.
    const int escolhida = tblPagamentos_->currentRow();
    tblPagamentos_->setRowCount(static_cast<int>(pagamentos_.size()));
    for (int i = 0; i < static_cast<int>(pagamentos_.size()); ++i) {
        const TPagamento& p = pagamentos_[static_cast<std::size_t>(i)];
        Celula(tblPagamentos_, i, 0, QString::number(p.Id), Qt::AlignRight);
        Celula(tblPagamentos_, i, 1, Data(p.Data), Qt::AlignHCenter);
        Celula(tblPagamentos_, i, 2, Valor(p.Centavos), Qt::AlignRight);
        Celula(tblPagamentos_, i, 3, Valor(p.SaldoApos), Qt::AlignRight);
        Celula(tblPagamentos_, i, 4, Qt8(p.Observacao));
        Celula(tblPagamentos_, i, 5,
               p.Estorno ? sEstornado.TextoQt().arg(Data(p.Estorno->EstornadoEm.date()),
                                                    Qt8(p.Estorno->Motivo))
                         : QString());
    }
    tblPagamentos_->resizeColumnsToContents();
    // The choice is kept by position, not by payment id. A position past the new end is ignored by
    // Escolher.
    if (escolhida >= 0) {
        Escolher(escolhida);
    }
    AtualizarBotoes();
}

// Gives a pointer into pagamentos_, good until the next Ler. The current row alone is not enough:
// Qt can keep a current cell after its row is deselected, for instance with Ctrl and a click, so
// the selection is tested as well.
const TPagamento* TDialogoHistorico::Escolhido() const {
    const int linha = tblPagamentos_->currentRow();
    if (linha < 0 || linha >= static_cast<int>(pagamentos_.size()) ||
        tblPagamentos_->selectedItems().isEmpty()) {
        return nullptr;
    }
    return &pagamentos_[static_cast<std::size_t>(linha)];
}

void TDialogoHistorico::Escolher(int linha) {
    if (linha >= 0 && linha < tblPagamentos_->rowCount()) {
        tblPagamentos_->selectRow(linha);
    }
    // Called even though a change of selection already does it: choosing the row that is already
    // selected sends no signal, yet its payment may have been reversed since the last reading.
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
    // Tested again although the button is disabled in these cases, because the handler is public
    // and can be called without the button.
    const TPagamento* escolhido = Escolhido();
    if (escolhido == nullptr || escolhido->Estorno) {
        return;
    }
    // The list may be older than the register: what is printed is read anew.
    const int64_t id = escolhido->Id;
    try {
        ImprimirSegundaViaRecibo(registro_, id);
    } catch (const ERegistro&) {
        // The usual cause is a payment reversed meanwhile, so the list is read again to show the
        // reversal and disable the buttons. The same exception then goes on to whoever called the
        // handler.
        Ler();
        throw;
    }
}

void TDialogoHistorico::btnEstornarClick() {
    const TPagamento* escolhido = Escolhido();
    if (escolhido == nullptr || escolhido->Estorno) {
        return;
    }
    // A copy, not the pointer: the question below runs its own event loop, and the register must
    // be given the payment exactly as the user saw it when choosing to reverse it.
    const TPagamento mostrado = *escolhido;
    const int64_t id = mostrado.Id;
    const QString pergunta = sMotivoEstorno.TextoQt().arg(
        QString::number(id), Valor(escolhido->Centavos), Data(escolhido->Data));
    // Declared outside the loop so that a refused reason comes back in the next question for the
    // user to correct, instead of being typed again.
    QString motivo;
    for (;;) {
        bool ok = false;
        motivo = QInputDialog::getText(this, sTituloEstorno.TextoQt(), pergunta, QLineEdit::Normal,
                                       motivo, &ok);
        if (!ok) {
            // Cancel leaves before EstornarPagamento is called, or called again after a refusal,
            // so nothing has been reversed.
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
    // Shows the reversal in the row and the note's new open balance above the table, and disables
    // both buttons for the payment that stays chosen.
    Ler();
}

// ---------------------------------------------------------------------------

TModeloVencidas::TModeloVencidas(TRegistro& registro, QObject* pai) : TModeloNotas(registro, pai) {}

namespace {

// The main list's column under each of the overdue list's; -1 for the days late.
constexpr int ColunaDaLista[TModeloVencidas::ColunasVencidas] = {
    TModeloNotas::Numero,
    TModeloNotas::Emitente,
    TModeloNotas::CpfCnpj,
    TModeloNotas::Vencimento,
    -1,
    TModeloNotas::Saldo,
};

} // namespace

int TModeloVencidas::columnCount(const QModelIndex& pai) const {
    // A valid parent is a cell, and the cells of a table have no children; Qt expects 0 for them.
    return pai.isValid() ? 0 : ColunasVencidas;
}

QVariant TModeloVencidas::data(const QModelIndex& indice, int papel) const {
    // The column is used below as an index into ColunaDaLista, so the range must be checked first.
    if (!indice.isValid() || indice.column() < 0 || indice.column() >= ColunasVencidas) {
        return {};
    }
    const int coluna = ColunaDaLista[indice.column()];
    if (coluna >= 0) {
        // The base model answers by its own column numbers: VSaldo is 5 here and Saldo is 6 there,
        // where 5 would be Valor. createIndex is needed because index() checks against this
        // model's columnCount of 6 and would give an invalid index for column 6.
        return TModeloNotas::data(createIndex(indice.row(), coluna), papel);
    }
    // Null for a row that has not been read yet; the cell is then left blank.
    const TNotaRegistrada* nota = Nota(indice.row());
    if (nota == nullptr) {
        return {};
    }
    switch (papel) {
    case Qt::DisplayRole:
        // Counted each time the cell is drawn, so a window left open past midnight shows the new
        // day's count when it repaints.
        return QString::number(DiasAtraso(*nota, Hoje()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TModeloVencidas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= ColunasVencidas) {
        // Row headers and sections out of range go straight to Qt's default, since ColunaDaLista
        // has no entry for them.
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }
    if (ColunaDaLista[secao] >= 0) {
        return TModeloNotas::headerData(ColunaDaLista[secao], orientacao, papel);
    }
    return papel == Qt::DisplayRole ? QVariant(sColunaDiasAtraso.TextoQt())
                                    : QAbstractTableModel::headerData(secao, orientacao, papel);
}

// Does nothing on purpose: the list keeps the order of its filter. The inherited sort would also
// read the column by the main list's numbers, where 3 is Emissao and not Vencimento.
void TModeloVencidas::sort(int, Qt::SortOrder) {}

TDialogoVencidas::TDialogoVencidas(TRegistro& registro, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TDialogoVencidas"));
    setWindowTitle(sTituloVencidas.TextoQt());
    // Read once, when the dialog opens: the totals and the customers below do not change while it
    // stays open, even as more notes are paged in.
    const TResumoVencidas resumo = registro.ResumoVencidas();
    auto* modelo = new TModeloVencidas(registro, this);
    // The first page, or the reason it could not be read, which the command
    // that opens the dialog says.
    QString falha;
    const QMetaObject::Connection primeira =
        connect(modelo, &TModeloNotas::falhou, this,
                [&falha](const QString& mensagem) { falha = mensagem; });
    const bool lida = modelo->DefinirFiltro(FiltroVencidas());
    // The lambda writes to falha, a local variable, so it must be disconnected before the
    // constructor ends; a later failure would otherwise write to memory that is gone.
    disconnect(primeira);
    if (!lida) {
        // The model is already a child of the dialog, so it is deleted with it when the exception
        // leaves the constructor.
        throw ERegistro(falha.toStdString());
    }
    // A later page that fails, once the view is done with the model.
    connect(
        modelo, &TModeloNotas::falhou, this,
        [](const QString& mensagem) { MostrarMensagem(mensagem.toStdString()); },
        Qt::QueuedConnection);

    auto* tblNotas = new QTableView(this);
    tblNotas->setObjectName(QStringLiteral("tblVencidas"));
    tblNotas->setModel(modelo);
    tblNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblNotas->setSelectionMode(QAbstractItemView::SingleSelection);
    tblNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblNotas->setAlternatingRowColors(true);
    tblNotas->setWordWrap(false);
    tblNotas->setTabKeyNavigation(false);
    tblNotas->verticalHeader()->hide();
    // One height for all rows, worked out from the font, so pages that arrive while scrolling do
    // not need their rows measured.
    tblNotas->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblNotas->verticalHeader()->setDefaultSectionSize(tblNotas->fontMetrics().height() + 8);
    tblNotas->horizontalHeader()->setHighlightSections(false);
    tblNotas->horizontalHeader()->setStretchLastSection(true);
    tblNotas->resizeColumnsToContents();
    // Comes after the columns were sized to their contents, because the widths at this call become
    // the least the column of amounts may have.
    AcompanharLarguraValores(tblNotas, {TModeloVencidas::VSaldo});

    // The totals by age, then in all.
    auto* faixas = new QGridLayout;
    // In the order of resumo.Faixas: the same position picks the text, the total and the object
    // name, so the three must change together.
    const TRecursoTexto* titulos[FaixasAtraso] = {&sFaixa1a30, &sFaixa31a60, &sFaixa61a90,
                                                  &sFaixaMais90};
    auto rotulo = [this](const TRecursoTexto& texto, const TTotal& total, const char* nome) {
        auto* r = new QLabel(
            texto.TextoQt().arg(Qt8(TextoQuantidadeNotas(total.Quantidade)), Valor(total.Saldo)),
            this);
        r->setObjectName(QString::fromLatin1(nome));
        return r;
    };
    static const char* const nomes[FaixasAtraso] = {"lblFaixa1", "lblFaixa2", "lblFaixa3",
                                                    "lblFaixa4"};
    for (int f = 0; f < FaixasAtraso; ++f) {
        // Fills two columns row by row: 0 and 1 go on the first line, 2 and 3 on the second.
        faixas->addWidget(rotulo(*titulos[f], resumo.Faixas[static_cast<std::size_t>(f)], nomes[f]),
                          f / 2, f % 2);
    }
    QLabel* total = rotulo(sFaixaTotal, resumo.Total, "lblTotalVencidas");
    // font() gives a copy, so the bold one has to be set back on the label.
    QFont negrito = total->font();
    negrito.setBold(true);
    total->setFont(negrito);

    auto* tblDevedores =
        Tabela(this, "tblDevedores",
               {&sColunaNotaEmitente, &sColunaNotaCpfCnpj, &sColunaEmAberto, &sColunaVencido});
    // The rows are made before the cells are filled. Each customer is one row, with everything
    // still open beside the part of it that is overdue.
    tblDevedores->setRowCount(static_cast<int>(resumo.Devedores.size()));
    for (int i = 0; i < static_cast<int>(resumo.Devedores.size()); ++i) {
        const TDevedor& d = resumo.Devedores[static_cast<std::size_t>(i)];
        Celula(tblDevedores, i, 0, Qt8(d.Nome));
        Celula(tblDevedores, i, 1, Qt8(FormatarCpfCnpj(d.CpfCnpj)));
        Celula(tblDevedores, i, 2, Valor(d.EmAberto.Saldo), Qt::AlignRight);
        Celula(tblDevedores, i, 3, Valor(d.Vencido.Saldo), Qt::AlignRight);
    }
    tblDevedores->resizeColumnsToContents();

    auto* fechar = Botao(this, sFecharHistorico, "btnFechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fechar);

    auto* leiaute = new QVBoxLayout(this);
    // The 3 here and the 2 for the customers share out the spare height: of 500 extra pixels, the
    // notes get about 300 and the customers 200.
    leiaute->addWidget(tblNotas, 3);
    leiaute->addLayout(faixas);
    leiaute->addWidget(total);
    leiaute->addWidget(new QLabel(sRotuloDevedores.TextoQt(), this));
    leiaute->addWidget(tblDevedores, 2);
    leiaute->addLayout(botoes);
    resize(820, 600);
    tblNotas->setFocus(Qt::OtherFocusReason);
}
