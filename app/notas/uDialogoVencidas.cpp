/*
 * Shows the overdue notes, their totals by age and the customers who owe them in one dialog. The
 * notes' model reuses the main list's: it turns its own column numbers into that list's through a
 * table, and works out the days late itself. The dialog's constructor takes the totals and the
 * first page of notes before it lays anything out, and throws if that page fails. The customers
 * come later: the first paint queues one read, which fills the second model, is put off while the
 * register is busy, or ends in a message.
 */
#include "app/notas/uDialogoVencidas.h"

#include "app/notas/uCelulas.h"
#include "app/notas/uFormNotas.h"
#include "app/notas/uTextosPagamentos.h"
#include "platform/core/uRelogio.h"
#include "platform/core/uTabelaEmOrdem.h"
#include "platform/gui/uMensagem.h"
#include "textutil/uDocumentos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

TModeloVencidas::TModeloVencidas(TRegistro& registro, QObject* pai) : TModeloNotas(registro, pai) {}

namespace {

// The main list's column under each of the overdue list's; -1 for the days
// late, which only this list has.
struct TColunaDaLista {
    TModeloVencidas::TColunaVencidas Coluna;
    int DaLista;
};

// Indexed by the column number with no search, so a new column needs its row at the same place as
// in the enum. Column 5, for instance, is VSaldo, and leads to the main list's Saldo.
constexpr TColunaDaLista kColunas[] = {
    {TModeloVencidas::VNumero, TModeloNotas::Numero},
    {TModeloVencidas::VEmitente, TModeloNotas::Emitente},
    {TModeloVencidas::VCpfCnpj, TModeloNotas::CpfCnpj},
    {TModeloVencidas::VVencimento, TModeloNotas::Vencimento},
    {TModeloVencidas::VDiasAtraso, -1},
    {TModeloVencidas::VSaldo, TModeloNotas::Saldo},
    {TModeloVencidas::VValorAtualizado, TModeloNotas::ValorAtualizado},
};
static_assert(TabelaEmOrdem(kColunas, TModeloVencidas::ColunasVencidas));

} // namespace

int TModeloVencidas::columnCount(const QModelIndex& pai) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return pai.isValid() ? 0 : ColunasVencidas;
}

QVariant TModeloVencidas::data(const QModelIndex& indice, int papel) const {
    // The column is checked here because it indexes kColunas next. The row is left to the base
    // class, or to Nota(), whose null is handled below.
    if (!indice.isValid() || indice.column() < 0 || indice.column() >= ColunasVencidas) {
        return {};
    }
    const int coluna = kColunas[indice.column()].DaLista;
    if (coluna >= 0) {
        // createIndex skips the bounds check of index(), which would go by this model's
        // columnCount and not by the main list's.
        return TModeloNotas::data(createIndex(indice.row(), coluna), papel);
    }
    const TNotaRegistrada* nota = Nota(indice.row());
    if (nota == nullptr) {
        return {};
    }
    switch (papel) {
    case Qt::DisplayRole:
        // Worked out against today's date each time the cell is asked for, never stored, so it
        // follows the day while the dialog stays open.
        return QString::number(DiasAtraso(*nota, Hoje()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TModeloVencidas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= ColunasVencidas) {
        // Passes over TModeloNotas on purpose, as that class would take the number for one of its
        // own columns.
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }
    if (kColunas[secao].DaLista >= 0) {
        return TModeloNotas::headerData(kColunas[secao].DaLista, orientacao, papel);
    }
    return papel == Qt::DisplayRole ? QVariant(sColunaDiasAtraso.TextoQt())
                                    : QAbstractTableModel::headerData(secao, orientacao, papel);
}

// A request to sort leaves the rows as the filter orders them, instead of reaching the sort of the
// base class.
void TModeloVencidas::sort(int, Qt::SortOrder) {}

namespace {

// The title of each column of the customers' list.
struct TTituloDevedores {
    TModeloDevedores::TColunaDevedores Coluna;
    const TRecursoTexto* Titulo;
};

// headerData indexes this by column, so the rows follow the enum. Only the addresses of the texts
// are held; each text is looked up when a header is drawn.
constexpr TTituloDevedores kTitulosDevedores[] = {
    {TModeloDevedores::DNome, &sColunaNotaEmitente},
    {TModeloDevedores::DCpfCnpj, &sColunaNotaCpfCnpj},
    {TModeloDevedores::DEmAberto, &sColunaEmAberto},
    {TModeloDevedores::DVencido, &sColunaVencido},
    {TModeloDevedores::DValorAtualizado, &sColunaNotaValorAtualizado},
};
static_assert(TabelaEmOrdem(kTitulosDevedores, TModeloDevedores::ColunasDevedores));

} // namespace

void TModeloDevedores::Definir(std::vector<TDevedor> devedores) {
    // The rows are replaced between the two reset calls, so that a view drops its indexes and
    // selection on the old rows before it asks for the new ones.
    beginResetModel();
    devedores_ = std::move(devedores);
    endResetModel();
}

int TModeloDevedores::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(devedores_.size());
}

int TModeloDevedores::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : ColunasDevedores;
}

QVariant TModeloDevedores::data(const QModelIndex& indice, int papel) const {
    // Row and column are both checked because they index storage directly: an index kept from a
    // longer list gives an empty value.
    if (!indice.isValid() || indice.row() < 0 || indice.row() >= rowCount() ||
        indice.column() < 0 || indice.column() >= ColunasDevedores) {
        return {};
    }
    const TDevedor& d = devedores_[static_cast<std::size_t>(indice.row())];
    const auto coluna = static_cast<TColunaDevedores>(indice.column());
    const bool valor = coluna == DEmAberto || coluna == DVencido || coluna == DValorAtualizado;
    switch (papel) {
    case Qt::DisplayRole:
        switch (coluna) {
        case DNome:
            return Qt8(d.Nome);
        case DCpfCnpj:
            return Qt8(FormatarCpfCnpj(d.CpfCnpj));
        case DEmAberto:
            return Valor(d.EmAberto.Saldo);
        case DVencido:
            return Valor(d.Vencido.Saldo);
        case DValorAtualizado:
            return Valor(d.ValorAtualizado());
        // The enum's count is named as a case, with no default, so that a compiler can warn when a
        // new column has none.
        case ColunasDevedores:
            break;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TModeloDevedores::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 &&
        secao < ColunasDevedores) {
        return kTitulosDevedores[secao].Titulo->TextoQt();
    }
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

TDialogoVencidas::TDialogoVencidas(TRegistro& registro, QWidget* pai)
    : QDialog(pai), registro_(registro), devedores_(new TModeloDevedores(this)) {
    setObjectName(QStringLiteral("TDialogoVencidas"));
    setWindowTitle(sTituloVencidas.TextoQt());
    const TTotaisVencidas resumo = registro.TotaisVencidas();
    auto* modelo = new TModeloVencidas(registro, this);
    // The first page, or the reason it could not be read, which the command
    // that opens the dialog says.
    QString falha;
    // The lambda writes to a local variable, so the connection must end before the constructor
    // does. Within one thread the signal is delivered directly, so falha is filled by the time
    // DefinirFiltro returns.
    const QMetaObject::Connection primeira =
        connect(modelo, &TModeloNotas::falhou, this,
                [&falha](const QString& mensagem) { falha = mensagem; });
    const bool lida = modelo->DefinirFiltro(FiltroVencidas());
    disconnect(primeira);
    if (!lida) {
        throw ERegistro(falha.toStdString());
    }
    // A later page that fails, once the view is done with the model.
    connect(
        modelo, &TModeloNotas::falhou, this,
        [](const QString& mensagem) { MostrarMensagem(mensagem.toStdString()); },
        Qt::QueuedConnection);

    QTableView* tblNotas = ListaDeNotas(this, "tblVencidas", modelo);
    tblNotas->horizontalHeader()->setStretchLastSection(true);
    tblNotas->resizeColumnsToContents();
    AcompanharLarguraValores(tblNotas,
                             {TModeloVencidas::VSaldo, TModeloVencidas::VValorAtualizado});
    // Charges only where the register holds notes printed with terms.
    const TTotaisNotas& totaisLista = modelo->Totais();
    tblNotas->setColumnHidden(TModeloVencidas::VValorAtualizado, !totaisLista.ComEncargos);

    // The totals by age, then in all.
    auto* faixas = new QGridLayout;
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
        // Two rows of two: bands 0 and 1 fill the first row, 2 and 3 the second. Band 3 lands at
        // row 3 / 2 = 1, column 3 % 2 = 1.
        faixas->addWidget(rotulo(*titulos[f], resumo.Faixas[static_cast<std::size_t>(f)], nomes[f]),
                          f / 2, f % 2);
    }
    QLabel* total = rotulo(sFaixaTotal, resumo.Total, "lblTotalVencidas");
    QFont negrito = total->font();
    negrito.setBold(true);
    total->setFont(negrito);

    tblDevedores_ = ListaDeNotas(this, "tblDevedores", devedores_);
    tblDevedores_->horizontalHeader()->setStretchLastSection(true);
    // Can be done with no customer read yet, as the model's column count does not depend on its
    // rows.
    tblDevedores_->setColumnHidden(TModeloDevedores::DValorAtualizado, !totaisLista.ComEncargos);

    auto* fechar = Botao(this, sFecharHistorico, "btnFechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fechar);

    auto* leiaute = new QVBoxLayout(this);
    // Spare height goes three parts to the notes and, below, two parts to the customers.
    leiaute->addWidget(tblNotas, 3);
    leiaute->addLayout(faixas);
    leiaute->addWidget(total);
    if (totaisLista.ComEncargos) {
        auto* encargos =
            new QLabel(sTotalEncargos.TextoQt().arg(Valor(totaisLista.Encargos)), this);
        encargos->setObjectName(QStringLiteral("lblEncargos"));
        leiaute->addWidget(encargos);
    }
    leiaute->addWidget(new QLabel(sRotuloDevedores.TextoQt(), this));
    leiaute->addWidget(tblDevedores_, 2);
    leiaute->addLayout(botoes);
    resize(820, 600);
    tblNotas->setFocus(Qt::OtherFocusReason);
}

void TDialogoVencidas::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
    // The dialog paints many times, and only the first paint may ask. The read is queued because,
    // run within the paint event, it would hold back the window it is meant to follow.
    if (!devedoresPedidos_) {
        devedoresPedidos_ = true;
        QMetaObject::invokeMethod(this, &TDialogoVencidas::LerDevedores, Qt::QueuedConnection);
    }
}

// Ends with the rows shown, with the failure said, or with another try arranged. Only the first
// two set devedoresLidos_, so DevedoresLidos() stays false while a busy register is waited for.
void TDialogoVencidas::LerDevedores() {
    std::vector<TDevedor> devedores;
    try {
        devedores = registro_.Devedores();
    } catch (const ERegistroOcupado&) {
        // Asked while the window paints during a wait for the register: asked
        // again once the wait has let the window go on.
        QTimer::singleShot(100, this, &TDialogoVencidas::LerDevedores);
        return;
    } catch (const ERegistro& erro) {
        // A failure counts as done: the read is not tried again while this dialog lives.
        devedoresLidos_ = true;
        MostrarMensagem(erro.what());
        return;
    }
    devedores_->Definir(std::move(devedores));
    // Comes after Definir, since the widths are fitted to the rows the model holds.
    tblDevedores_->resizeColumnsToContents();
    devedoresLidos_ = true;
}
