#pragma once
// The overdue notes, with their days late and their totals by age and by
// customer.

#include "app/notas/uModeloNotas.h"
#include "registro/uRegistro.h"

#include <QDialog>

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

// The overdue notes today, the longest overdue first, with their days late,
// the totals by age and in all, and each customer's open and overdue totals.
// The notes are read a page at a time (TModeloVencidas); a register that
// cannot be read ends the constructor in ERegistro.
class TDialogoVencidas : public QDialog {
    Q_OBJECT

public:
    TDialogoVencidas(TRegistro& registro, QWidget* pai);
};
