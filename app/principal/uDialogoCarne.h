#pragma once
// The installment run's dialog ("Carnê de notas promissórias"): how many
// installments, how far apart, what the window's amount stands for and how
// many notes go on a page, with a live summary of the run; Imprimir prints
// the whole run in one job, Visualizar shows its pages first. The choices start from those last
// used, and are kept in the settings file once Imprimir or Visualizar is clicked.

#include "nota/uCarne.h"
#include "platform/core/uRecursos.h"
#include "printing/uNota.h"
#include "registro/uRegistro.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

// The dialog's texts (module "udialogocarne").
TTabelaRecursos& RecursosDialogoCarne();
inline constexpr TRecursoTexto sAvisoVencimento{RecursosDialogoCarne, "saviso"};
inline constexpr TRecursoTexto sTituloCarne{RecursosDialogoCarne, "stitulo"};
inline constexpr TRecursoTexto sMensal{RecursosDialogoCarne, "smensal"};
inline constexpr TRecursoTexto sQuinzenal{RecursosDialogoCarne, "squinzenal"};
inline constexpr TRecursoTexto sSemanal{RecursosDialogoCarne, "ssemanal"};
inline constexpr TRecursoTexto sValorTotal{RecursosDialogoCarne, "stotal"};
inline constexpr TRecursoTexto sValorCadaParcela{RecursosDialogoCarne, "scadaparcela"};
inline constexpr TRecursoTexto sRotuloParcelas{RecursosDialogoCarne, "sparcelas"};
inline constexpr TRecursoTexto sRotuloIntervalo{RecursosDialogoCarne, "sintervalo"};
inline constexpr TRecursoTexto sRotuloValor{RecursosDialogoCarne, "svalordajanela"};
inline constexpr TRecursoTexto sRotuloNotasPorPagina{RecursosDialogoCarne, "snotasporpagina"};
inline constexpr TRecursoTexto sVisualizar{RecursosDialogoCarne, "svisualizar"};
inline constexpr TRecursoTexto sImprimirCarne{RecursosDialogoCarne, "simprimir"};
inline constexpr TRecursoTexto sCancelar{RecursosDialogoCarne, "scancelar"};
inline constexpr TRecursoTexto sConfirmarVencimento{RecursosDialogoCarne, "sconfirmarvencimento"};
inline constexpr TRecursoTexto sTituloPrevia{RecursosDialogoCarne, "svisualizarcarne"};

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TCampoContagem;

class TDialogoCarne : public QDialog {
    Q_OBJECT

public:
    // nota: the window's note, whose due date is the first installment's.
    // encargos: the shop's late charges, which every installment prints
    // (ClausulaEncargos) and the run keeps. caminhoIni: the settings file the
    // choices are kept in.
    TDialogoCarne(const TDadosNota& nota, const TEncargos& encargos, std::string caminhoIni,
                  QWidget* pai);

    TOpcoesCarne Opcoes() const;

    // The run as it went out, once a print job took it (the dialog is then
    // accepted): the installments on the pages chosen, and where. None
    // while nothing was printed.
    const std::optional<TTrabalhoImpresso>& Impresso() const { return impresso_; }

    // Handlers, public so that the commands can be driven as the user does.
    void btnImprimirClick();
    // A preview of every page of the run; its print button prints the run as
    // Imprimir does.
    void btnVisualizarClick();
    void AtualizarResumo();

private:
    // The run as the fields stand; an EErro when it cannot be made.
    std::vector<TDadosNota> Notas() const;

    // A count of installments out of range is said, with the focus on it; true when it is in range.
    bool ConferirParcelas();

    // Keeps the choices; a failure is shown and the command goes on.
    void LembrarOpcoes() const;

    TDadosNota nota_;
    TEncargos encargos_;
    std::string caminhoIni_;
    std::optional<TTrabalhoImpresso> impresso_;
    TCampoContagem* spnParcelas_;
    QComboBox* cbxIntervalo_;
    QRadioButton* rbTotal_;
    QRadioButton* rbCadaParcela_;
    QComboBox* cbxNotasPorPagina_;
    QLabel* lblResumo_;
    QLabel* lblAviso_;
    QPushButton* btnVisualizar_;
    QPushButton* btnImprimir_;
    QPushButton* btnCancelar_;
};
