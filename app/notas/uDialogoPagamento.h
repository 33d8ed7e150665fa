#pragma once
// The dialog "Registrar pagamento" for one note: the amount (the note's open
// balance, chosen, so that typing replaces it), the date (today), an optional
// remark, and "Imprimir recibo" (checked). Enter records, Escape cancels.
// What cannot be recorded (an amount above the balance, of zero, a date
// before the note's issue, a register that cannot be written) is said, and
// the dialog stays open with the amount chosen, to be put right.
//
// For a note printed with late charges, the dialog proposes what the note
// owes on the payment's date, and shows its three parts: the principal
// open, the fine and the interest, and their total; changing the date works
// them out again (once the date typed is complete: on leaving the field or
// on Enter), and the amount proposed follows them until the user types
// one of his own. "Dispensar encargos" waives part or all of the charges
// (the whole of them proposed), never the principal, with a reason; the
// amount proposed is then the total less the waiver. A note without charges
// shows none of this: the dialog is the one above.

#include "platform/core/uRecursos.h"
#include "registro/uEncargos.h"

#include <QDate>
#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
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
// The parts owed on the date: "%1" the date.
inline constexpr TRecursoTexto sRotuloPrincipalDevido{RecursosDialogoPagamento, "sprincipal"};
inline constexpr TRecursoTexto sRotuloMultaDevida{RecursosDialogoPagamento, "smulta"};
inline constexpr TRecursoTexto sRotuloJurosDevidos{RecursosDialogoPagamento, "sjuros"};
inline constexpr TRecursoTexto sRotuloTotalDevido{RecursosDialogoPagamento, "stotal"};
inline constexpr TRecursoTexto sDispensarEncargos{RecursosDialogoPagamento, "sdispensar"};
inline constexpr TRecursoTexto sRotuloDispensa{RecursosDialogoPagamento, "sdispensa"};
inline constexpr TRecursoTexto sRotuloMotivoDispensa{RecursosDialogoPagamento, "smotivodispensa"};
// "%1" the amount waived as typed.
inline constexpr TRecursoTexto sDispensaInvalida{RecursosDialogoPagamento, "sdispensainvalida"};

// What the user confirmed.
struct TValoresPagamento {
    int64_t Centavos = 0;
    QDate Data;
    std::string Observacao; // trimmed; may be empty
    bool ImprimirRecibo = true;
    // The late charges waived, and why (trimmed); 0 and empty without.
    int64_t Dispensa = 0;
    std::string MotivoDispensa;
};

class TDialogoPagamento : public QDialog {
    Q_OBJECT

public:
    // Records the payment; throws an EErro whose text says why it was not.
    using TRegistrar = std::function<void(const TValoresPagamento& valores)>;

    // nota: the note as the dialog names it, above the fields; saldo: its
    // open balance, in centavos.
    TDialogoPagamento(const QString& nota, int64_t saldo, TRegistrar registrar, QWidget* pai);

    // What the note owes on a day (TRegistro::Devido); none when it cannot
    // be told (no such note any more). May throw EErro.
    using TDevidoNoDia = std::function<std::optional<TDevido>(const QDate& dia)>;

    // A note printed with `encargos`, which owes `devido` on a day; without
    // them (or without `devido`), the dialog above, which asks nothing of it.
    TDialogoPagamento(const QString& nota, int64_t saldo, const TEncargos& encargos,
                      TDevidoNoDia devido, TRegistrar registrar, QWidget* pai);

    // The fields as they stand; Centavos 0 when the amount cannot be read.
    TValoresPagamento Valores() const;

    // Handler, public so that the command can be driven as the user does.
    void btnRegistrarClick();

private:
    // Works out again what is owed on the date and, unless the user typed
    // an amount of his own, the amount proposed.
    void AtualizarDevido();
    // The amount waived as typed; none when it cannot be read.
    std::optional<int64_t> DispensaDigitada() const;

    TRegistrar registrar_;
    TDevidoNoDia devidoNoDia_;
    std::optional<TDevido> devido_; // on the date shown; none without charges or a date
    bool valorDigitado_ = false;
    QLabel* lblNota_;
    QLineEdit* edtValor_;
    TSeletorData* dtpData_;
    QLineEdit* edtObservacao_;
    QCheckBox* chkRecibo_;
    // Only for a note with charges.
    QLabel* lblPrincipal_ = nullptr;
    QLabel* lblMulta_ = nullptr;
    QLabel* lblJuros_ = nullptr;
    QLabel* lblRotuloTotal_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    QCheckBox* chkDispensar_ = nullptr;
    QLineEdit* edtDispensa_ = nullptr;
    QLineEdit* edtMotivoDispensa_ = nullptr;
    QPushButton* btnRegistrar_;
    QPushButton* btnCancelar_;
};
