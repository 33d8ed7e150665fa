#pragma once
// The installment run's dialog ("Carnê de notas promissórias"): how many
// installments, how far apart, what the window's amount stands for and how
// many notes go on a page, with a live summary of the run; Imprimir prints
// the whole run in one job.

#include "printing/uCarne.h"
#include "printing/uNota.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TDialogoCarne : public QDialog {
    Q_OBJECT

public:
    // nota: the window's note, whose due date is the first installment's.
    TDialogoCarne(const TDadosNota& nota, const TOpcoesCarne& opcoes, QWidget* pai);

    TOpcoesCarne Opcoes() const;

    // Handlers, public so that the commands can be driven as the user does.
    void btnImprimirClick();
    void AtualizarResumo();

private:
    // The run as the fields stand; an EErro when it cannot be made.
    std::vector<TDadosNota> Notas() const;

    TDadosNota nota_;
    QSpinBox* spnParcelas_;
    QComboBox* cbxIntervalo_;
    QRadioButton* rbTotal_;
    QRadioButton* rbCadaParcela_;
    QComboBox* cbxNotasPorPagina_;
    QLabel* lblResumo_;
    QLabel* lblAviso_;
    QPushButton* btnImprimir_;
    QPushButton* btnCancelar_;
};
