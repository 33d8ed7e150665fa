#pragma once
// What the parts of the SQLite register read of the notes: a note's columns
// and the note read from them, a list's filter as SQL, and the sums of the
// notes a filter finds.

#include "registro/sqlite/uConexaoSqlite.h"
#include "registro/uSituacao.h"

#include <optional>
#include <utility>
#include <vector>

namespace RegistroSqlite {

// The columns of a note (n, with its job t), in the order a row holds them.
enum class TColunaNota {
    Id,
    Numero,
    Emissao,
    Vencimento,
    Centavos,
    Extenso,
    CredorNome,
    CredorCpfCnpj,
    Praca,
    EmitenteNome,
    EmitenteCpfCnpj,
    EmitenteEndereco,
    Parcela,
    Parcelas,
    ImpressaEm,
    Impressora,
    SegundasVias,
    Pago,
    EncargoMulta,
    EncargoJuros,
    Quantas
};
// The SELECT list of TColunaNota.
const QString& ColunasNota();
// A note from the columns ColunasNota, from the column `inicio` on.
TNotaRegistrada LerNota(const TComando& linha, int inicio = 0);
// The note with that id; none when the register has none.
std::optional<TNotaRegistrada> LerNotaPorId(TConexaoSqlite& conexao, const TRecursoTexto& passo,
                                            int64_t id);
// The message of a write on a note that is no longer the one shown.
std::string TextoNotaMudou(const TNotaMostrada& mostrada);

// The columns of the note n that its situation reads.
const TColunasSituacao& ColunasSituacaoNota();

// The sums of some notes: their count, amounts and payments, and the count
// and amounts of those of them paid off; as the issuers and customers keep
// them.
struct TSomas {
    int64_t Notas = 0;
    int64_t Centavos = 0;
    int64_t Pago = 0;
    int64_t Pagas = 0;
    int64_t CentavosPagas = 0;

    TSomas operator+(const TSomas& b) const {
        return {Notas + b.Notas, Centavos + b.Centavos, Pago + b.Pago, Pagas + b.Pagas,
                CentavosPagas + b.CentavosPagas};
    }
    TSomas operator-(const TSomas& b) const {
        return {Notas - b.Notas, Centavos - b.Centavos, Pago - b.Pago, Pagas - b.Pagas,
                CentavosPagas - b.CentavosPagas};
    }
    // All of them; those with a balance; those paid off.
    TTotal Todas() const { return {Notas, Centavos, Centavos - Pago}; }
    TTotal ComSaldo() const { return {Notas - Pagas, Centavos - CentavosPagas, Centavos - Pago}; }
    TTotal Quitadas() const { return {Pagas, CentavosPagas, 0}; }
};
// A filter as SQL: the conditions on the notes (alias n) and on the issuers
// (alias e), the order, and the values to bind. No text of the user's ever
// becomes SQL: it is bound. The issuers a text finds are found once, into
// the connection's temp.achados (TEmitentesAchados), which the conditions
// read.
struct TFiltroSql {
    bool ComTexto = false;
    QString Emitentes;        // the issuers the text finds (e), when ComTexto
    QString Texto;            // the notes the text finds (n): their issuer's or their number
    TSomas DosEmitentes;      // what the issuers found keep, when ComTexto
    int64_t Achados = 0;      // how many issuers the text finds
    bool Complemento = false; // temp.nao_achados holds the issuers not found
    QString DosAchados;       // " IN (...)": the condition on an issuer's id of being found
    QString Situacao;         // the situation's condition on n ("1": every note)
    QString Ordem;
    bool OrdemPorEmitente = false;  // the order reads e: the issuers walked in its order
    QString IndiceDoEmitente;       // the issuers' index that order walks
    bool OrdemDaLista = false;      // the list's own order (notas_lista)
    bool OrdemDoVencimento = false; // the due dates' order, of notes that have one
    QString IndiceDaOrdem;          // the index led by the order's column, if one is
    std::vector<std::pair<QString, QVariant>> Valores;

    void Ligar(TComando& comando) const {
        for (const auto& [nome, valor] : Valores) {
            comando.Com(nome, valor);
        }
    }
    QString Onde() const {
        return (ComTexto ? Texto : QStringLiteral("1")) + QStringLiteral(" AND ") + Situacao;
    }
};
TFiltroSql FiltroSql(TConexaoSqlite& conexao, const TFiltroNotas& filtro, const QDate& hoje);

// The SQL of the five sums of the notes n.
const QString& SomasDeNotas();
// The five sums from column `inicio` of the row.
TSomas LerSomas(const TComando& linha, int inicio = 0);
// The notes the text finds (all of them without text), in any situation.
TSomas SomasDoTexto(TConexaoSqlite& conexao, const TFiltroSql& sql);

// The notes not overdue today whatever they have paid, as a table n of
// their emitente_id, cliente_id, numero_busca, centavos and pago.
const QString& NotasAVencer();
// Those of the notes the text finds: their sums, and the total of those with
// nothing paid ("Em aberto").
struct TAVencer {
    TSomas Somas;
    TTotal SemPagamento;
};
TAVencer AVencerDoTexto(TConexaoSqlite& conexao, const TFiltroSql& sql);

TTotal operator-(const TTotal& a, const TTotal& b);

// The SQL of a note n's late charges, as the register keeps their growth
// (schema version 9): printed with terms (the condition the indexes of the
// notes with terms are made with); late today with a balance; and, as the
// three columns a row of LinhaEncargos gives, its base, its rate and its
// days since the effective due date (:hoje bound).
inline const QString kComEncargos = QStringLiteral("(n.encargo_multa > 0 OR n.encargo_juros > 0)");
inline const QString kEncargosAtrasados =
    kComEncargos + QStringLiteral(" AND n.vencimento_efetivo < :hoje AND n.pago < n.centavos");
inline const QString kColunasEncargos =
    QStringLiteral("n.encargos_base, (n.centavos - n.pago) * n.encargo_juros,"
                   " CAST(julianday(:hoje) - julianday(n.vencimento_efetivo) AS INTEGER)");
// The exact charges of a row whose columns from `inicio` are kColunasEncargos'.
inline TPartesEncargos LinhaEncargos(const TLeituraBruta& linha, int inicio) {
    return TPartesEncargos(linha.Inteiro(inicio)) +
           TPartesEncargos(linha.Inteiro(inicio + 1)) * linha.Inteiro(inicio + 2);
}

} // namespace RegistroSqlite
