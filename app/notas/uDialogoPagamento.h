#pragma once
// The dialog "Registrar pagamento" for one note: the amount (the note's open
// balance, chosen, so that typing replaces it), the date (today), an optional
// remark, and "Imprimir recibo" (checked). Enter records, Escape cancels.
// What cannot be recorded (an amount above the balance, of zero, a date
// before the note's issue, a register that cannot be written) is said, and
// the dialog stays open with the amount chosen, to be put right.

#include "platform/core/uRecursos.h"

#include <QDate>
#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSeletorData;

// The dialog's texts (module "udialogopagamento").
TTabelaRecursos& RecursosDialogoPagamento();
inline constexpr TRecursoTexto sTituloPagamento{RecursosDialogoPagamento, "stitulo"};
inline constexpr TRecursoTexto sRotuloValorPago{RecursosDialogoPagamento, "svalor"};
inline constexpr TRecursoTexto sRotuloDataPagamento{RecursosDialogoPagamento, "sdata"};
inline constexpr TRecursoTexto sRotuloObservacao{RecursosDialogoPagamento, "sobservacao"};
inline constexpr TRecursoTexto sImprimirRecibo{RecursosDialogoPagamento, "srecibo"};
inline constexpr TRecursoTexto sBotaoRegistrarPagamento{RecursosDialogoPagamento, "sregistrar"};
inline constexpr TRecursoTexto sBotaoCancelarPagamento{RecursosDialogoPagamento, "scancelar"};
// "%1" the amount as typed.
inline constexpr TRecursoTexto sValorPagoInvalido{RecursosDialogoPagamento, "svalorinvalido"};
inline constexpr TRecursoTexto sDataPagamentoVazia{RecursosDialogoPagamento, "sdatavazia"};
// "%1" the date as typed (31/04/2027).
inline constexpr TRecursoTexto sDataPagamentoInvalida{RecursosDialogoPagamento, "sdatainvalida"};

// What the user confirmed.
struct TValoresPagamento {
    int64_t Centavos = 0;
    QDate Data;
    std::string Observacao; // trimmed; may be empty
    bool ImprimirRecibo = true;
};

class TDialogoPagamento : public QDialog {
    Q_OBJECT

public:
    // Records the payment; throws an EErro whose text says why it was not.
    using TRegistrar = std::function<void(const TValoresPagamento& valores)>;

    // nota: the note as the dialog names it, above the fields; saldo: its
    // open balance, in centavos.
    TDialogoPagamento(const QString& nota, int64_t saldo, TRegistrar registrar, QWidget* pai);

    // The fields as they stand; Centavos 0 when the amount cannot be read.
    TValoresPagamento Valores() const;

    // Handler, public so that the command can be driven as the user does.
    void btnRegistrarClick();

private:
    TRegistrar registrar_;
    QLabel* lblNota_;
    QLineEdit* edtValor_;
    TSeletorData* dtpData_;
    QLineEdit* edtObservacao_;
    QCheckBox* chkRecibo_;
    QPushButton* btnRegistrar_;
    QPushButton* btnCancelar_;
};
