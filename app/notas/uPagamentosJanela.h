#pragma once
// What the window "Notas emitidas" shows of payments: the history of one
// note's payments, from which a receipt is printed again or a payment
// reversed, and the overdue notes with their totals by age and by customer.

#include "app/notas/uModeloNotas.h"
#include "nota/uRecibo.h"
#include "platform/core/uRecursos.h"
#include "registro/uRegistro.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class QTableWidget;

// The texts of both (module "upagamentosjanela").
TTabelaRecursos& RecursosPagamentosJanela();
// The note above a payment dialog or a history: "%1" its number, "%2" its
// issuer, "%3" its amount, "%4" its open balance.
inline constexpr TRecursoTexto sDescricaoNota{RecursosPagamentosJanela, "sdescricaonota"};
inline constexpr TRecursoTexto sTituloHistorico{RecursosPagamentosJanela, "stitulohistorico"};
inline constexpr TRecursoTexto sColunaSaldoApos{RecursosPagamentosJanela, "scolunasaldo"};
inline constexpr TRecursoTexto sColunaEstorno{RecursosPagamentosJanela, "scolunaestorno"};
// "%1" the date of the reversal, "%2" its reason.
inline constexpr TRecursoTexto sEstornado{RecursosPagamentosJanela, "sestornado"};
inline constexpr TRecursoTexto sSemPagamentos{RecursosPagamentosJanela, "ssempagamentos"};
inline constexpr TRecursoTexto sReimprimirRecibo{RecursosPagamentosJanela, "sreimprimir"};
inline constexpr TRecursoTexto sEstornar{RecursosPagamentosJanela, "sestornar"};
// "%1" the receipt's number, "%2" the day its payment was reversed.
inline constexpr TRecursoTexto sReciboEstornado{RecursosPagamentosJanela, "sreciboestornado"};
inline constexpr TRecursoTexto sFecharHistorico{RecursosPagamentosJanela, "sfechar"};
inline constexpr TRecursoTexto sTituloEstorno{RecursosPagamentosJanela, "stituloestorno"};
// "%1" the receipt's number, "%2" the amount, "%3" the date paid.
inline constexpr TRecursoTexto sMotivoEstorno{RecursosPagamentosJanela, "smotivoestorno"};
inline constexpr TRecursoTexto sTituloVencidas{RecursosPagamentosJanela, "stitulovencidas"};
inline constexpr TRecursoTexto sColunaDiasAtraso{RecursosPagamentosJanela, "scolunadias"};
inline constexpr TRecursoTexto sColunaEmAberto{RecursosPagamentosJanela, "scolunaemaberto"};
inline constexpr TRecursoTexto sColunaVencido{RecursosPagamentosJanela, "scolunavencido"};
// The totals by age: "%1" a count of notes, "%2" the amount overdue.
inline constexpr TRecursoTexto sFaixa1a30{RecursosPagamentosJanela, "sfaixa1"};
inline constexpr TRecursoTexto sFaixa31a60{RecursosPagamentosJanela, "sfaixa2"};
inline constexpr TRecursoTexto sFaixa61a90{RecursosPagamentosJanela, "sfaixa3"};
inline constexpr TRecursoTexto sFaixaMais90{RecursosPagamentosJanela, "sfaixa4"};
inline constexpr TRecursoTexto sFaixaTotal{RecursosPagamentosJanela, "sfaixatotal"};
inline constexpr TRecursoTexto sRotuloDevedores{RecursosPagamentosJanela, "sdevedores"};

// "Nota nº 77 — ANA LIMA\nValor R$ 1.500,00, em aberto R$ 500,00".
QString DescricaoNota(const TNotaRegistrada& nota);

// The receipt of a payment of the note, as recorded: its number the
// payment's, the balance as it stood right after it, the note's issuer as
// who paid and its creditor as who received.
TDadosRecibo ReciboDoPagamento(const TPagamento& pagamento, const TNotaRegistrada& nota);

// The receipt printed again on `hoje`: ReciboDoPagamento marked as a copy
// with the day and, when another payment among the note's `pagamentos` was
// reversed after this one was recorded, with the note's open balance now.
TDadosRecibo SegundaViaDoRecibo(const TPagamento& pagamento, const TNotaRegistrada& nota,
                                const std::vector<TPagamento>& pagamentos, const QDate& hoje);

// Prints the receipt of the recorded payment through the print command. A
// cancel ends silently; a job that does not go out ends in the print
// command's EErro, the payment still recorded.
void ImprimirReciboDoPagamento(TRegistro& registro, int64_t pagamento);
// Prints the receipt again, as SegundaViaDoRecibo makes it today from the
// register as it is now, in the same way; ERegistro, and nothing printed,
// for a payment reversed meanwhile (by another copy of the program).
void ImprimirSegundaViaRecibo(TRegistro& registro, int64_t pagamento);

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
