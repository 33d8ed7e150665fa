#pragma once
// The history of one note's payments, from which a receipt is printed again
// or a payment reversed, and the printing of a payment's receipt.

#include "app/notas/uTextosPagamentos.h"
#include "nota/uRecibo.h"
#include "registro/uRegistro.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class QTableWidget;

// The receipt printed again on `hoje`: the payment's receipt (ReciboDoPagamento) marked as a copy
// with the day and, when another payment among the note's `pagamentos` was
// reversed after this one was recorded, with the note's open balance now.
TDadosRecibo SegundaViaDoRecibo(const TPagamento& pagamento, const TNotaRegistrada& nota,
                                const std::vector<TPagamento>& pagamentos, const QDate& hoje);

// Prints the receipt of the recorded payment through the print command;
// true when it went out. A cancel answers false, with nothing said
// (SeImpresso); a job that does not go out ends in the print command's EErro,
// the payment still recorded.
bool ImprimirReciboDoPagamento(TRegistro& registro, int64_t pagamento);
// Prints the receipt again, as SegundaViaDoRecibo makes it today from the
// register as it is now, in the same way; ERegistro, and nothing printed,
// for a payment reversed meanwhile (by another copy of the program).
bool ImprimirSegundaViaRecibo(TRegistro& registro, int64_t pagamento);

// The payments of one note, in the order recorded, each with its reversal.
class TDialogoHistorico : public QDialog {
    Q_OBJECT

public:
    TDialogoHistorico(TRegistro& registro, int64_t nota, QWidget* pai);

    // The payments shown, and the one chosen (none when there is none).
    const std::vector<TPagamento>& Pagamentos() const { return pagamentos_; }
    const TPagamento* Escolhido() const;
    void Escolher(int linha);

    // Handlers, public so that the commands can be driven as the user does.
    void btnReimprimirClick();
    void btnEstornarClick();

private:
    // Reads the note and its payments again; keeps the row chosen.
    void Ler();
    void AtualizarBotoes();

    TRegistro& registro_;
    int64_t nota_;
    std::vector<TPagamento> pagamentos_;
    QLabel* lblNota_;
    QTableWidget* tblPagamentos_;
    QPushButton* btnReimprimir_;
    QPushButton* btnEstornar_;
    QPushButton* btnFechar_;
};
