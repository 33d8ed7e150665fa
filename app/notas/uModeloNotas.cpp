/*
 * Feeds the notes list from the register a page at a time. Ler replaces the whole list for a new
 * filter or order and for a reload, while fetchMore appends the next page when the view asks for
 * it. Both work from the same state: filtro_ says what was asked, notas_ holds the rows read so
 * far, totais_ how many there are, and parado_ stops further paging until the next read that
 * succeeds. What is tied to a column's position comes from kColunas. AcompanharLarguraValores, on
 * the view's side, widens columns as the model announces rows.
 */
#include "app/notas/uModeloNotas.h"

#include "app/notas/uCelulas.h"
#include "platform/core/uRegional.h"
#include "platform/core/uRelogio.h"
#include "platform/core/uTabelaEmOrdem.h"
#include "textutil/uDocumentos.h"
#include "textutil/uValor.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

TTabelaRecursos& RecursosModeloNotas() {
    // Built on the first call, so it is ready for whichever static object asks first, whatever the
    // order of initialisation between source files.
    static TTabelaRecursos tabela("umodelonotas", {
                                                      {"snumero", "No."},
                                                      {"semitente", "Issuer"},
                                                      {"scpfcnpj", "Tax ID"},
                                                      {"semissao", "Issued"},
                                                      {"svencimento", "Due"},
                                                      {"svalor", "Amount"},
                                                      {"ssaldo", "Balance"},
                                                      {"svaloratualizado", "Amount due today"},
                                                      {"ssituacao", "Status"},
                                                  });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosModeloNotas);

// What each column of the list is, at its column's place.
struct TDescricaoColuna {
    // Not used for lookups, which go by position; it lets the assertion below the table compare
    // each entry with its place.
    TModeloNotas::TColuna Coluna;
    const TRecursoTexto* Titulo;
    // The register's order the header's click on it makes; none: the click
    // leaves the order as it is (an amount that depends on today's date
    // has no index to walk).
    std::optional<TColunaNotas> Ordem;
    // A text as wide as its usual contents; none for the issuer's (it takes
    // what is left) and the status's (the longest status, in the language shown).
    const char* Amostra;
};

// Indexed directly by column number in headerData, Ordenado and Amostra, so a new column needs its
// entry at the same position as in TColuna.
constexpr TDescricaoColuna kColunas[] = {
    {TModeloNotas::Numero, &sColunaNotaNumero, TColunaNotas::Numero, "00000-00/00"},
    {TModeloNotas::Emitente, &sColunaNotaEmitente, TColunaNotas::Emitente, ""},
    {TModeloNotas::CpfCnpj, &sColunaNotaCpfCnpj, TColunaNotas::CpfCnpj, "00.000.000/0000-00"},
    {TModeloNotas::Emissao, &sColunaNotaEmissao, TColunaNotas::Emissao, "00/00/0000"},
    {TModeloNotas::Vencimento, &sColunaNotaVencimento, TColunaNotas::Vencimento, "00/00/0000"},
    {TModeloNotas::Valor, &sColunaNotaValor, TColunaNotas::Valor, "000.000,00"},
    {TModeloNotas::Saldo, &sColunaNotaSaldo, TColunaNotas::Saldo, "000.000,00"},
    {TModeloNotas::ValorAtualizado, &sColunaNotaValorAtualizado, std::nullopt, "000.000,00"},
    {TModeloNotas::Situacao, &sColunaNotaSituacao, TColunaNotas::Situacao, ""},
};
// Without this, two entries swapped would still compile and put the wrong title and sort order on
// a column.
static_assert(TabelaEmOrdem(kColunas, TModeloNotas::Colunas));

} // namespace

// Reads nothing: the list stays empty until a first call of Ler succeeds.
TModeloNotas::TModeloNotas(TRegistro& registro, QObject* pai)
    : QAbstractTableModel(pai), registro_(registro) {}

// Goes back to a single page, however many rows had been loaded; a change of order comes through
// here too.
bool TModeloNotas::DefinirFiltro(const TFiltroNotas& filtro) {
    return Ler(filtro, TamanhoPagina);
}

bool TModeloNotas::Recarregar() {
    // Reads again as many rows as were loaded, so a user who has scrolled far down keeps the
    // depth. Were a page 100 rows, 250 loaded would ask for 250, and 30 loaded would ask for 100.
    return Ler(filtro_, std::max<int64_t>(static_cast<int64_t>(notas_.size()), TamanhoPagina));
}

// Both results go into locals first, so a register error leaves rows, totals and filter as they
// were; the caller gets false and listeners get falhou.
bool TModeloNotas::Ler(const TFiltroNotas& filtro, int64_t quantidade) {
    TTotaisNotas totais;
    std::vector<TNotaRegistrada> notas;
    try {
        totais = registro_.Totais(filtro);
        // The cap keeps the cast to int within range; rows beyond it still come through fetchMore.
        notas =
            registro_.Listar(filtro, 0, static_cast<int>(std::min<int64_t>(quantidade, 1'000'000)));
    } catch (const ERegistro& erro) {
        emit falhou(QString::fromUtf8(erro.what()));
        return false;
    }
    // Rows, filter and totals change together between begin and end, so the view never pairs new
    // rows with an old count. The reset invalidates the view's indexes and every pointer Nota has
    // handed out.
    beginResetModel();
    filtro_ = filtro;
    notas_ = std::move(notas);
    totais_ = totais;
    parado_ = false;
    endResetModel();
    // Sent after the reset has ended, so a listener finds the new rows and totals in place.
    emit totaisMudaram();
    return true;
}

const TNotaRegistrada* TModeloNotas::Nota(int linha) const {
    if (linha < 0 || static_cast<std::size_t>(linha) >= notas_.size()) {
        return nullptr;
    }
    // Points into notas_: good only until the next reset or appended page, which may move the
    // vector's contents. Keep the note's Id to find it again afterwards.
    return &notas_[static_cast<std::size_t>(linha)];
}

// Searches the loaded rows only; a note on a page not yet read gives none.
std::optional<int> TModeloNotas::LinhaDaNota(int64_t id) const {
    const auto it = std::find_if(notas_.begin(), notas_.end(),
                                 [id](const TNotaRegistrada& nota) { return nota.Id == id; });
    if (it == notas_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(it - notas_.begin());
}

int TModeloNotas::rowCount(const QModelIndex& pai) const {
    // A table has no child rows, so a valid parent answers zero.
    return pai.isValid() ? 0 : static_cast<int>(notas_.size());
}

int TModeloNotas::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : Colunas;
}

QVariant TModeloNotas::data(const QModelIndex& indice, int papel) const {
    // An invalid index has row -1, for which Nota gives null.
    const TNotaRegistrada* nota = Nota(indice.row());
    if (nota == nullptr || indice.column() < 0 || indice.column() >= Colunas) {
        return {};
    }
    const TDadosNota& d = nota->Dados;
    const auto coluna = static_cast<TColuna>(indice.column());
    switch (papel) {
    case Qt::DisplayRole:
        switch (coluna) {
        case Numero:
            return Qt8(d.Numero);
        case Emitente:
            return Qt8(d.EmitenteNome);
        case CpfCnpj:
            return Qt8(FormatarCpfCnpj(d.EmitenteCpfCnpj));
        case Emissao:
            return Data(d.DataEmissao);
        case Vencimento:
            return Data(d.DataVencimento);
        case Valor:
            return Qt8(TextoCentavos(d.Centavos));
        case Saldo:
            return Qt8(TextoCentavos(nota->Saldo()));
        case ValorAtualizado:
            return Qt8(TextoCentavos(nota->ValorAtualizado()));
        case Situacao:
            // Worked out against today's date at each call, so a note can turn overdue on screen
            // without the list being read again.
            return Qt8(TextoSituacao(SituacaoNota(*nota, Hoje())));
        // The number of columns, not a column; the range check above keeps it from getting here.
        case Colunas:
            break;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (coluna == Valor || coluna == Saldo || coluna == ValorAtualizado) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (coluna == Emissao || coluna == Vencimento) {
            return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
        }
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // An overdue note's status in red.
        if (coluna == Situacao && SituacaoNota(*nota, Hoje()) == TSituacao::Vencida) {
            return QBrush(QColor(192, 0, 0));
        }
        return {};
    default:
        return {};
    }
}

QVariant TModeloNotas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= Colunas) {
        // Row headers are left to the base class, which numbers them from 1.
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }
    switch (papel) {
    case Qt::DisplayRole:
        return kColunas[secao].Titulo->TextoQt();
    case Qt::InitialSortOrderRole:
        // Dates and amounts: the newest and the largest first.
        return secao == Emissao || secao == Vencimento || secao == Valor || secao == Saldo
                   ? QVariant::fromValue(Qt::DescendingOrder)
                   : QVariant::fromValue(Qt::AscendingOrder);
    default:
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }
}

// With 500 notes counted and 200 loaded this is true, and the view goes on asking until the two
// numbers meet or parado_ is set.
bool TModeloNotas::canFetchMore(const QModelIndex& pai) const {
    return !pai.isValid() && !parado_ &&
           static_cast<int64_t>(notas_.size()) < totais_.Mostradas.Quantidade;
}

void TModeloNotas::fetchMore(const QModelIndex& pai) {
    // Checked again because the timer below also calls this, by which time the list may have been
    // reset or completed.
    if (!canFetchMore(pai)) {
        return;
    }
    std::vector<TNotaRegistrada> pagina;
    try {
        // The number of rows loaded is the offset of the next page, which holds because filtro_ is
        // still the filter and order they were read with.
        pagina = registro_.Listar(filtro_, static_cast<int64_t>(notas_.size()), TamanhoPagina);
    } catch (const ERegistroOcupado&) {
        // Asked while the view paints during a wait for the register: the
        // page is asked again once the wait has let the window go on.
        QTimer::singleShot(100, this, [this] { fetchMore({}); });
        return;
    } catch (const ERegistro& erro) {
        // Otherwise the view would ask again at each scroll and repeat the same failure; the next
        // successful Ler clears it.
        parado_ = true;
        emit falhou(QString::fromUtf8(erro.what()));
        return;
    }
    if (pagina.empty()) {
        // Fewer notes than counted (another copy of the program restored a
        // backup meanwhile): what was read is the list.
        parado_ = true;
        return;
    }
    // The range announced includes its last row: 200 loaded and 50 read give 200 to 249. It must
    // be announced before notas_ grows.
    const int inicio = static_cast<int>(notas_.size());
    beginInsertRows({}, inicio, inicio + static_cast<int>(pagina.size()) - 1);
    std::move(pagina.begin(), pagina.end(), std::back_inserter(notas_));
    endInsertRows();
}

// A column out of range, such as the -1 of a header with no sort, gives printing order, last
// first. A column with no order of its own returns the filter unchanged, which sort takes as
// nothing to do.
TFiltroNotas TModeloNotas::Ordenado(TFiltroNotas filtro, int coluna, Qt::SortOrder ordem) {
    if (coluna < 0 || coluna >= Colunas) {
        filtro.Ordem = TColunaNotas::Impressao;
        filtro.Decrescente = true;
    } else if (kColunas[coluna].Ordem) {
        filtro.Ordem = *kColunas[coluna].Ordem;
        filtro.Decrescente = ordem == Qt::DescendingOrder;
    }
    return filtro;
}

QString TModeloNotas::Amostra(TColuna coluna) {
    if (coluna == Situacao) {
        return QString::fromStdString(TextoSituacao(TSituacao::PagaEmParte));
    }
    return QString::fromUtf8(kColunas[coluna].Amostra);
}

// The register does the ordering, so it covers the notes not yet loaded as well. If that read
// fails, filtro_ and the rows keep the old order.
void TModeloNotas::sort(int coluna, Qt::SortOrder ordem) {
    const TFiltroNotas filtro = Ordenado(filtro_, coluna, ordem);
    if (filtro.Ordem != filtro_.Ordem || filtro.Decrescente != filtro_.Decrescente) {
        DefinirFiltro(filtro);
    }
}

// The table must already have its model, as the connections are made to that one. The widths at
// the time of the call become the least each column returns to.
void AcompanharLarguraValores(QTableView* tabela, const std::vector<int>& colunas) {
    QAbstractItemModel* modelo = tabela->model();
    QHeaderView* cabecalho = tabela->horizontalHeader();
    std::vector<int> menores;
    for (const int coluna : colunas) {
        menores.push_back(cabecalho->sectionSize(coluna));
    }
    // The rows from `primeira` to `ultima` measured; from the least widths
    // when the list is read anew.
    const auto medir = [tabela, modelo, cabecalho, colunas, menores](int primeira, int ultima,
                                                                     bool deNovo) {
        const QFontMetrics metricas(tabela->font());
        // The item's text margins on both sides, the grid, and some air.
        const int margem =
            2 * (tabela->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabela) + 1) +
            12;
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            const int coluna = colunas[i];
            // Added rows can only widen a column; a reset starts from the least width, so it can
            // narrow again and a width dragged by the user is lost.
            int largura = deNovo ? menores[i] : cabecalho->sectionSize(coluna);
            // An empty list comes with ultima at -1, so nothing is measured and the least width
            // stands.
            for (int linha = primeira; linha <= ultima; ++linha) {
                largura = std::max(largura, metricas.horizontalAdvance(
                                                modelo->index(linha, coluna).data().toString()) +
                                                margem);
            }
            if (largura != cabecalho->sectionSize(coluna)) {
                cabecalho->resizeSection(coluna, largura);
            }
        }
    };
    // Only the new rows are measured, so the cost of a page does not grow with the list. With
    // tabela as context, the connection ends when the table is destroyed.
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, tabela,
                     [medir](const QModelIndex& pai, int primeira, int ultima) {
                         if (!pai.isValid()) {
                             medir(primeira, ultima, false);
                         }
                     });
    QObject::connect(modelo, &QAbstractItemModel::modelReset, tabela,
                     [medir, modelo] { medir(0, modelo->rowCount() - 1, true); });
    // Covers the rows loaded before the connections were made.
    medir(0, modelo->rowCount() - 1, true);
}
