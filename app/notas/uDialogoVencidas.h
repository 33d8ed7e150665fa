#pragma once
// The overdue notes, with their days late and their totals by age and by
// customer.

#include "app/notas/uModeloNotas.h"
#include "registro/uRegistro.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <vector>

class QTableView;

// The list of Vencidas…: the notes FiltroVencidas() makes, read a page at a
// time as the view scrolls (as the main list is), with the columns Nº,
// Emitente, CPF/CNPJ, Vencimento, the days late and Saldo. Its order is the
// register's: the longest overdue first.
class TModeloVencidas : public TModeloNotas {
    Q_OBJECT

public:
    enum TColunaVencidas {
        VNumero,
        VEmitente,
        VCpfCnpj,
        VVencimento,
        VDiasAtraso,
        VSaldo,
        VValorAtualizado,
        ColunasVencidas
    };

    explicit TModeloVencidas(TRegistro& registro, QObject* pai = nullptr);

    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;
    void sort(int coluna, Qt::SortOrder ordem) override;
};

// The customers who owe overdue notes (TRegistro::Devedores), with the
// columns Emitente, CPF/CNPJ, Em aberto and Vencido, each row's texts made as
// the view paints it.
class TModeloDevedores : public QAbstractTableModel {
    Q_OBJECT

public:
    // DValorAtualizado: what each owes today with the late charges; shown
    // only where the register holds notes printed with terms.
    enum TColunaDevedores {
        DNome,
        DCpfCnpj,
        DEmAberto,
        DVencido,
        DValorAtualizado,
        ColunasDevedores
    };

    explicit TModeloDevedores(QObject* pai = nullptr) : QAbstractTableModel(pai) {}

    void Definir(std::vector<TDevedor> devedores);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;

private:
    std::vector<TDevedor> devedores_;
};

// The overdue notes today, the longest overdue first, with their days late,
// the totals by age and in all, and each customer's open and overdue totals.
// The notes are read a page at a time (TModeloVencidas); a register that
// cannot be read ends the constructor in ERegistro. The customers, whose
// order depends on the day and so are read whole, are read once the dialog
// has first painted, so the notes and totals show at once however long the
// register; a failure to read them is said as a later page's is.
class TDialogoVencidas : public QDialog {
    Q_OBJECT

public:
    TDialogoVencidas(TRegistro& registro, QWidget* pai);

    // The customers have been read and shown (or their failure said).
    bool DevedoresLidos() const { return devedoresLidos_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void LerDevedores();

    TRegistro& registro_;
    TModeloDevedores* devedores_;
    QTableView* tblDevedores_;
    bool devedoresPedidos_ = false;
    bool devedoresLidos_ = false;
};
