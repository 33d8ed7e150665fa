#pragma once
// The window "Notas emitidas": the notes of the register, newest first,
// searched as the user types (issuer's name, number, CPF/CNPJ with or without
// its punctuation) and filtered by status, with the count and total of what
// is shown and of what is overdue. From a note it starts a new note for the
// same issuer in the main window, prints a second copy marked "2ª VIA", and
// it exports the list, backs the register up and restores a backup; the
// shop's settings (the late charges its notes print) are set from it.
//
// Not modal: the main window stays in use beside it, and what it prints
// shows in the list when the user comes back to it. Escape closes it, Enter
// on a note starts the new note, Ctrl+F goes to the search field. Every
// command runs inside the default error handler; a register that cannot be
// read or written says why, and the list stays as it was.

#include "platform/core/uRecursos.h"
#include "registro/uRegistro.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TModeloNotas;

// The window's texts (module "uformnotas").
TTabelaRecursos& RecursosFormNotas();
inline constexpr TRecursoTexto sTituloNotas{RecursosFormNotas, "stitulo"};
inline constexpr TRecursoTexto sRotuloBusca{RecursosFormNotas, "sbusca"};
inline constexpr TRecursoTexto sDicaBusca{RecursosFormNotas, "sdicabusca"};
inline constexpr TRecursoTexto sRotuloSituacao{RecursosFormNotas, "ssituacao"};
inline constexpr TRecursoTexto sTodas{RecursosFormNotas, "stodas"};
inline constexpr TRecursoTexto sSoEmAberto{RecursosFormNotas, "semaberto"};
inline constexpr TRecursoTexto sSoVencidas{RecursosFormNotas, "svencidas"};
inline constexpr TRecursoTexto sSoPagasEmParte{RecursosFormNotas, "spagasemparte"};
inline constexpr TRecursoTexto sSoPagas{RecursosFormNotas, "spagas"};
inline constexpr TRecursoTexto sSoAReceber{RecursosFormNotas, "sareceber"};
// "%1" the count (TextoQuantidadeNotas), "%2" the amount, "%3" what is still
// owed of it.
inline constexpr TRecursoTexto sTotalMostradas{RecursosFormNotas, "smostradas"};
// "%1" the count, "%2" what is owed of them.
inline constexpr TRecursoTexto sTotalVencidas{RecursosFormNotas, "stotalvencidas"};
inline constexpr TRecursoTexto sTotalEncargos{RecursosFormNotas, "stotalencargos"};
inline constexpr TRecursoTexto sNenhumaNota{RecursosFormNotas, "snenhumanota"};
inline constexpr TRecursoTexto sUmaNota{RecursosFormNotas, "sumanota"};
inline constexpr TRecursoTexto sVariasNotas{RecursosFormNotas, "svariasnotas"};
inline constexpr TRecursoTexto sNovaNota{RecursosFormNotas, "snovanota"};
inline constexpr TRecursoTexto sSegundaVia{RecursosFormNotas, "ssegundavia"};
inline constexpr TRecursoTexto sRegistrarPagamento{RecursosFormNotas, "spagamento"};
inline constexpr TRecursoTexto sHistorico{RecursosFormNotas, "shistorico"};
inline constexpr TRecursoTexto sVerVencidas{RecursosFormNotas, "svervencidas"};
inline constexpr TRecursoTexto sExportarPagamentos{RecursosFormNotas, "sexportarpagamentos"};
inline constexpr TRecursoTexto sExportar{RecursosFormNotas, "sexportar"};
inline constexpr TRecursoTexto sCopia{RecursosFormNotas, "scopia"};
inline constexpr TRecursoTexto sRestaurar{RecursosFormNotas, "srestaurar"};
inline constexpr TRecursoTexto sConfiguracoes{RecursosFormNotas, "sconfiguracoes"};
inline constexpr TRecursoTexto sFechar{RecursosFormNotas, "sfechar"};
// The file dialogs: titles, filters and the names offered ("%1" today's
// date as aaaa-mm-dd).
inline constexpr TRecursoTexto sTituloExportar{RecursosFormNotas, "stituloexportar"};
inline constexpr TRecursoTexto sFiltroCsv{RecursosFormNotas, "sfiltrocsv"};
inline constexpr TRecursoTexto sNomeExportacao{RecursosFormNotas, "snomeexportacao"};
inline constexpr TRecursoTexto sTituloExportarPagamentos{RecursosFormNotas,
                                                         "stituloexportarpagamentos"};
inline constexpr TRecursoTexto sNomeExportacaoPagamentos{RecursosFormNotas,
                                                         "snomeexportacaopagamentos"};
inline constexpr TRecursoTexto sPagamentosExportados{RecursosFormNotas, "spagamentosexportados"};
inline constexpr TRecursoTexto sTituloCopia{RecursosFormNotas, "stitulocopia"};
inline constexpr TRecursoTexto sTituloRestaurar{RecursosFormNotas, "stitulorestaurar"};
inline constexpr TRecursoTexto sFiltroCopia{RecursosFormNotas, "sfiltrocopia"};
inline constexpr TRecursoTexto sNomeCopia{RecursosFormNotas, "snomecopia"};
// What the commands say when done; "%1" a file, "%2" a count or a moment.
inline constexpr TRecursoTexto sExportado{RecursosFormNotas, "sexportado"};
inline constexpr TRecursoTexto sCopiaFeita{RecursosFormNotas, "scopiafeita"};
inline constexpr TRecursoTexto sPerguntaRestaurar{RecursosFormNotas, "sperguntarestaurar"};
inline constexpr TRecursoTexto sPerguntaRestaurarVazia{RecursosFormNotas,
                                                       "sperguntarestaurarvazia"};
inline constexpr TRecursoTexto sBotaoRestaurar{RecursosFormNotas, "sbotaorestaurar"};
inline constexpr TRecursoTexto sBotaoCancelar{RecursosFormNotas, "sbotaocancelar"};
inline constexpr TRecursoTexto sRestaurada{RecursosFormNotas, "srestaurada"};
inline constexpr TRecursoTexto sRestauradaSemAnterior{RecursosFormNotas, "srestauradasemanterior"};

// "nenhuma nota", "1 nota", "1.234 notas".
std::string TextoQuantidadeNotas(int64_t quantidade);

class TformNotas : public QWidget {
    Q_OBJECT

public:
    // What "Nova nota para este emitente" hands the main window: the chosen
    // note, whose issuer, creditor and place the new note takes.
    using TNovaNota = std::function<void(const TNotaRegistrada& nota)>;

    // registro lives longer than the window; pai, the main window.
    TformNotas(TRegistro& registro, TNovaNota novaNota, QWidget* pai);
    ~TformNotas() override;

    // Shows the window in front, the list read again; the first time, the
    // newest note chosen, else the note chosen before where it still is.
    void Abrir();
    // Reads the list again, keeping the chosen note when it is still there.
    void Recarregar();

    // The note chosen in the list; none when the list is empty.
    const TNotaRegistrada* NotaEscolhida() const;

    // Handlers, public so that the commands can be driven as the user does.
    void btnNovaNotaClick();
    void btnSegundaViaClick();
    // Records a payment on the chosen note (TDialogoPagamento), then, when
    // asked, prints its receipt; a receipt that does not print leaves the
    // payment recorded and says so.
    void btnPagamentoClick();
    // The chosen note's payments, to print a receipt again or reverse one.
    void btnHistoricoClick();
    void btnVencidasClick();
    void btnExportarPagamentosClick();
    void btnExportarClick();
    void btnCopiaClick();
    void btnRestaurarClick();
    // The shop's settings in quiravel.ini (TDialogoConfiguracoes).
    void btnConfiguracoesClick();
    void edtBuscaChange();
    void cbxSituacaoChange();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    // Coming back to the window, the list is read again if the register's
    // totals for it changed meanwhile (a note printed from the main window,
    // another day).
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The filter the search field and the status choice make, in the list's
    // current order.
    TFiltroNotas FiltroDosCampos() const;
    // Chooses the row (and shows it); the first when the row is not there.
    void Escolher(int linha);
    void AtualizarTotais();
    void AtualizarBotoes();
    // After a dialog of the window: the window active again, the keyboard in
    // the list, where the chosen note shows as chosen. (The system may give
    // the activation to another of the program's windows when a modal dialog
    // goes.)
    void VoltarALista();

    TRegistro& registro_;
    TNovaNota novaNota_;
    TModeloNotas* modelo_;
    QLineEdit* edtBusca_;
    QComboBox* cbxSituacao_;
    QTableView* tblNotas_;
    QLabel* lblMostradas_;
    QLabel* lblVencidas_;
    QLabel* lblEncargos_;
    // The header's sort arrow as the list is sorted (a click on a column
    // that sorts nothing puts it back).
    int secaoOrdem_ = -1;
    Qt::SortOrder sentidoOrdem_ = Qt::DescendingOrder;
    QPushButton* btnNovaNota_;
    QPushButton* btnSegundaVia_;
    QPushButton* btnPagamento_;
    QPushButton* btnHistorico_;
    QPushButton* btnVencidas_;
    QPushButton* btnExportarPagamentos_;
    QPushButton* btnExportar_;
    QPushButton* btnCopia_;
    QPushButton* btnRestaurar_;
    QPushButton* btnConfiguracoes_;
    QPushButton* btnFechar_;
    bool aberta_ = false; // shown at least once
    // The last failure of the list said; the same one is not said again
    // until a read succeeds or the window is opened again.
    QString ultimaFalha_;
};
