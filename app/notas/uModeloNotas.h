#pragma once
// The list of the window "Notas emitidas" as a Qt table model over the
// register: the columns Nº, Emitente, CPF/CNPJ, Emissão, Vencimento, Valor,
// Saldo (what is still owed) and Situação, read a page at a time as the view scrolls (canFetchMore
// and fetchMore over TRegistro::Listar), so a register of years opens at once. The filter decides
// what is listed and in which order; sort() is the header's click.
//
// A read that fails never empties the list: it keeps what it showed, and
// `falhou` carries the register's message (queued: the model may be asked
// while the view paints).

#include "platform/core/uRecursos.h"
#include "registro/uRegistro.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

class QTableView;

// The list's texts (module "umodelonotas").
TTabelaRecursos& RecursosModeloNotas();
inline constexpr TRecursoTexto sColunaNotaNumero{RecursosModeloNotas, "snumero"};
inline constexpr TRecursoTexto sColunaNotaEmitente{RecursosModeloNotas, "semitente"};
inline constexpr TRecursoTexto sColunaNotaCpfCnpj{RecursosModeloNotas, "scpfcnpj"};
inline constexpr TRecursoTexto sColunaNotaEmissao{RecursosModeloNotas, "semissao"};
inline constexpr TRecursoTexto sColunaNotaVencimento{RecursosModeloNotas, "svencimento"};
inline constexpr TRecursoTexto sColunaNotaValor{RecursosModeloNotas, "svalor"};
inline constexpr TRecursoTexto sColunaNotaSaldo{RecursosModeloNotas, "ssaldo"};
inline constexpr TRecursoTexto sColunaNotaValorAtualizado{RecursosModeloNotas, "svaloratualizado"};
inline constexpr TRecursoTexto sColunaNotaSituacao{RecursosModeloNotas, "ssituacao"};

class TModeloNotas : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColuna {
        Numero,
        Emitente,
        CpfCnpj,
        Emissao,
        Vencimento,
        Valor,
        Saldo,
        ValorAtualizado, // the balance with the charges owed today; not a sort
        Situacao,
        Colunas
    };

    // Notes read from the register at a time.
    static constexpr int TamanhoPagina = 200;

    explicit TModeloNotas(TRegistro& registro, QObject* pai = nullptr);

    const TFiltroNotas& Filtro() const { return filtro_; }
    // Lists what the filter makes, from its first page; false when the
    // register could not be read (the list stays as it was).
    bool DefinirFiltro(const TFiltroNotas& filtro);
    // Reads the list again with the same filter, as far as it was read.
    bool Recarregar();

    // The totals of the whole list, every page.
    const TTotaisNotas& Totais() const { return totais_; }

    // The note of a row read so far; none past them.
    const TNotaRegistrada* Nota(int linha) const;
    // The row of the note with that id among those read; none when it is not.
    std::optional<int> LinhaDaNota(int64_t id) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& pai) const override;
    void fetchMore(const QModelIndex& pai) override;
    // A column's order; a column out of range (the header with no sort
    // indicator) is the register's own: the newest job first.
    void sort(int coluna, Qt::SortOrder ordem = Qt::AscendingOrder) override;

    // A text as wide as the column's usual contents, to size it by; empty for
    // the issuer's, which takes what is left.
    static QString Amostra(TColuna coluna);

    // The order of the list for a header's column and order.
    static TFiltroNotas Ordenado(TFiltroNotas filtro, int coluna, Qt::SortOrder ordem);

signals:
    void falhou(const QString& mensagem);
    // The totals changed: another filter, or the list was read again.
    void totaisMudaram();

private:
    // The list of the filter, its first `quantidade` notes at least; false
    // when the register failed (and said so).
    bool Ler(const TFiltroNotas& filtro, int64_t quantidade);

    TRegistro& registro_;
    TFiltroNotas filtro_;
    std::vector<TNotaRegistrada> notas_;
    TTotaisNotas totais_;
    // The register failed while reading on: no more pages until the list is
    // read again.
    bool parado_ = false;
};

// Keeps the view's columns of amounts at least as wide as the widest amount
// its model has read (the columns' widths at the call being the least), as
// the pages come and when the list is read anew, so that no amount is cut.
void AcompanharLarguraValores(QTableView* tabela, const std::vector<int>& colunas);
