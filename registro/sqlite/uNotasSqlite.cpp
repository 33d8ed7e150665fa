// The notes of the SQLite register: recording a job and its second copies,
// and reading them back, a page of a list, its totals, the customers.
#include "registro/sqlite/uNotasSqlite.h"

#include "registro/uBusca.h"
#include "textutil/uValor.h"

#include <algorithm>
#include <map>

using namespace RegistroSqlite;

// ---------------------------------------------------------------------------
// Recording.

namespace {

// A job, with its key (NULL when it has none).
int64_t NovoTrabalho(TConexaoSqlite& conexao, const std::string& impressora,
                     const std::string& chave, const QString& momento) {
    TComando comando(conexao, sErroGravarRegistro,
                     QStringLiteral("INSERT INTO trabalhos (impresso_em, impressora, chave) "
                                    "VALUES (:momento, :impressora, :chave) RETURNING id"));
    comando.Com(QStringLiteral(":momento"), momento)
        .Com(QStringLiteral(":impressora"), Texto(impressora));
    if (chave.empty()) {
        comando.ComNulo(QStringLiteral(":chave"));
    } else {
        comando.Com(QStringLiteral(":chave"), Texto(chave));
    }
    return comando.Unico().toLongLong();
}

// The ids of the notes of the job recorded under the key, in print order;
// none when no job has it.
std::optional<std::vector<int64_t>> NotasDoTrabalho(TConexaoSqlite& conexao,
                                                    const std::string& chave) {
    TComando trabalho(conexao, sErroGravarRegistro,
                      QStringLiteral("SELECT id FROM trabalhos WHERE chave = :chave"));
    trabalho.Com(QStringLiteral(":chave"), Texto(chave)).Executar();
    if (!trabalho.Proxima()) {
        return std::nullopt;
    }
    const int64_t id = trabalho.Inteiro(0);
    trabalho.Proxima();
    TComando notas(conexao, sErroGravarRegistro,
                   QStringLiteral("SELECT id FROM notas WHERE trabalho_id = :id ORDER BY id"));
    notas.ComInteiro(QStringLiteral(":id"), id).Executar();
    std::vector<int64_t> ids;
    while (notas.Proxima()) {
        ids.push_back(notas.Inteiro(0));
    }
    return ids;
}

// The customer of a note, added or brought up to date: kept once per
// CPF/CNPJ (letters and digits only), or per name when the document is
// blank, with the latest name and address typed (a blank one keeps the one
// known). None when the note has neither name nor document.
std::optional<int64_t> Cliente(TConexaoSqlite& conexao, const TDadosNota& nota,
                               const QString& momento) {
    const QString documento = ChaveDocumento(nota.EmitenteCpfCnpj);
    const QString nomeBusca = TextoBusca(nota.EmitenteNome);
    if (documento.isEmpty() && nomeBusca.isEmpty()) {
        return std::nullopt;
    }
    const QString chave =
        documento.isEmpty() ? QStringLiteral("N") + nomeBusca : QStringLiteral("D") + documento;
    return TComando(
               conexao, sErroGravarRegistro,
               QStringLiteral("INSERT INTO clientes (chave, nome, nome_busca, cpf_cnpj, endereco, "
                              "atualizado_em) VALUES (:chave, :nome, :nome_busca, :cpf_cnpj, "
                              ":endereco, :momento) "
                              "ON CONFLICT (chave) DO UPDATE SET "
                              "nome = iif(excluded.nome_busca <> '', excluded.nome, nome), "
                              "nome_busca = iif(excluded.nome_busca <> '', excluded.nome_busca, "
                              "nome_busca), "
                              "cpf_cnpj = excluded.cpf_cnpj, "
                              "endereco = iif(trim(excluded.endereco) <> '', excluded.endereco, "
                              "endereco), "
                              "atualizado_em = excluded.atualizado_em "
                              "RETURNING id"))
        .Com(QStringLiteral(":chave"), chave)
        .Com(QStringLiteral(":nome"), Texto(nota.EmitenteNome))
        .Com(QStringLiteral(":nome_busca"), nomeBusca)
        .Com(QStringLiteral(":cpf_cnpj"), Texto(nota.EmitenteCpfCnpj))
        .Com(QStringLiteral(":endereco"), Texto(nota.EmitenteEndereco))
        .Com(QStringLiteral(":momento"), momento)
        .Unico()
        .toLongLong();
}

// The issuer as printed, as the search reads it.
int64_t Emitente(TConexaoSqlite& conexao, const TDadosNota& nota) {
    const QString nome = TextoBusca(nota.EmitenteNome);
    const QString documento = ChaveDocumento(nota.EmitenteCpfCnpj);
    TComando existente(conexao, sErroGravarRegistro,
                       QStringLiteral("SELECT id FROM emitentes WHERE nome_busca = :nome AND "
                                      "documento_chave = :documento"));
    existente.Com(QStringLiteral(":nome"), nome)
        .Com(QStringLiteral(":documento"), documento)
        .Executar();
    if (existente.Proxima()) {
        return existente.Inteiro(0);
    }
    return TComando(conexao, sErroGravarRegistro,
                    QStringLiteral("INSERT INTO emitentes (nome_busca, documento_chave) "
                                   "VALUES (:nome, :documento) RETURNING id"))
        .Com(QStringLiteral(":nome"), nome)
        .Com(QStringLiteral(":documento"), documento)
        .Unico()
        .toLongLong();
}

} // namespace

std::vector<int64_t> TRegistroSqlite::Registrar(const TTrabalhoImpresso& trabalho) {
    std::vector<int64_t> ids;
    if (trabalho.Notas.empty()) {
        return ids;
    }
    TConexaoSqlite& conexao = *Conectar(true);
    const QString momento =
        trabalho.ImpressoEm ? trabalho.ImpressoEm->toString(kMomentoIso) : Agora_();
    TTransacao transacao(conexao, sErroGravarRegistro);
    // Read once no other copy may write: two copies handed the same job
    // record it once.
    if (!trabalho.Chave.empty()) {
        if (std::optional<std::vector<int64_t>> feitas = NotasDoTrabalho(conexao, trabalho.Chave)) {
            return *feitas;
        }
    }
    const int64_t idTrabalho = NovoTrabalho(conexao, trabalho.Impressora, trabalho.Chave, momento);

    // A carnê's notes share their issuer: each customer and issuer is
    // written once per job.
    std::map<std::pair<std::string, std::string>, std::pair<std::optional<int64_t>, int64_t>>
        pessoas;
    TComando insercao(
        conexao, sErroGravarRegistro,
        QStringLiteral(
            "INSERT INTO notas (trabalho_id, cliente_id, emitente_id, numero, numero_busca, "
            "numero_ordem, emissao, vencimento, centavos, extenso, credor_nome, credor_cpf_cnpj, "
            "praca, "
            "emitente_nome, emitente_cpf_cnpj, emitente_endereco, parcela, parcelas, "
            "encargo_multa, encargo_juros, vencimento_efetivo, encargos_base) "
            "VALUES (:trabalho, :cliente, :emitente, :numero, :numero_busca, :numero_ordem, "
            ":emissao, "
            ":vencimento, :centavos, :extenso, :credor_nome, :credor_cpf_cnpj, :praca, "
            ":emitente_nome, :emitente_cpf_cnpj, :emitente_endereco, :parcela, :parcelas, "
            ":encargo_multa, :encargo_juros, :vencimento_efetivo, :encargos_base) "
            "RETURNING id"));
    for (std::size_t i = 0; i < trabalho.Notas.size(); ++i) {
        const TNotaImpressa& impressa = trabalho.Notas[i];
        const TDadosNota& nota = impressa.Dados;
        const bool deCarne = impressa.Parcelas > 0;
        const auto chave =
            std::make_pair(nota.EmitenteNome + '\n' + nota.EmitenteEndereco, nota.EmitenteCpfCnpj);
        auto pessoa = pessoas.find(chave);
        if (pessoa == pessoas.end()) {
            pessoa = pessoas
                         .emplace(chave, std::make_pair(Cliente(conexao, nota, momento),
                                                        Emitente(conexao, nota)))
                         .first;
        }
        const std::optional<int64_t>& cliente = pessoa->second.first;
        const QString numeroBusca = TextoBusca(nota.Numero);
        // How its charges will grow, when it has terms (none paid yet).
        const TCrescimentoEncargos crescimento =
            trabalho.Encargos.Nenhum()
                ? TCrescimentoEncargos{}
                : CrescimentoEncargos({nota.Centavos, nota.DataVencimento, trabalho.Encargos}, {});
        insercao.ComInteiro(QStringLiteral(":trabalho"), idTrabalho)
            .ComInteiroOuNulo(QStringLiteral(":cliente"), cliente.has_value(), cliente.value_or(0))
            .ComInteiro(QStringLiteral(":emitente"), pessoa->second.second)
            .Com(QStringLiteral(":numero"), Texto(nota.Numero))
            .Com(QStringLiteral(":numero_busca"), numeroBusca)
            .Com(QStringLiteral(":numero_ordem"),
                 QString::fromStdString(ChaveOrdemNumero(numeroBusca.toStdString())))
            .ComData(QStringLiteral(":emissao"), nota.DataEmissao)
            .ComData(QStringLiteral(":vencimento"), nota.DataVencimento)
            .ComInteiro(QStringLiteral(":centavos"), nota.Centavos)
            .Com(QStringLiteral(":extenso"), Texto(TextoValorExtenso(nota)))
            .Com(QStringLiteral(":credor_nome"), Texto(nota.CredorNome))
            .Com(QStringLiteral(":credor_cpf_cnpj"), Texto(nota.CredorCpfCnpj))
            .Com(QStringLiteral(":praca"), Texto(nota.PracaPagamento))
            .Com(QStringLiteral(":emitente_nome"), Texto(nota.EmitenteNome))
            .Com(QStringLiteral(":emitente_cpf_cnpj"), Texto(nota.EmitenteCpfCnpj))
            .Com(QStringLiteral(":emitente_endereco"), Texto(nota.EmitenteEndereco))
            .ComInteiroOuNulo(QStringLiteral(":parcela"), deCarne, impressa.Parcela)
            .ComInteiroOuNulo(QStringLiteral(":parcelas"), deCarne, impressa.Parcelas)
            .ComInteiro(QStringLiteral(":encargo_multa"), trabalho.Encargos.Multa)
            .ComInteiro(QStringLiteral(":encargo_juros"), trabalho.Encargos.JurosAoMes)
            .ComData(QStringLiteral(":vencimento_efetivo"), crescimento.Efetivo)
            .ComInteiro(QStringLiteral(":encargos_base"), crescimento.NoEfetivo);
        ids.push_back(insercao.Unico().toLongLong());
        EntreLinhas(static_cast<int>(i + 1));
    }
    transacao.Confirmar();
    return ids;
}

namespace RegistroSqlite {

// The message of a write on a note that is no longer the one shown.
std::string TextoNotaMudou(const TNotaMostrada& mostrada) {
    return sNotaMudou.TextoQt()
        .arg(QString::fromStdString(mostrada.Numero), QString::fromStdString(mostrada.EmitenteNome),
             QString::fromStdString(TextoCentavos(mostrada.Centavos)))
        .toStdString();
}

} // namespace RegistroSqlite

void TRegistroSqlite::RegistrarSegundaVia(int64_t nota, const std::string& impressora,
                                          const std::optional<TNotaMostrada>& mostrada) {
    const auto inexistente = [&] {
        return ERegistro(MensagemRegistro(sErroGravarRegistro, caminho_, &sMotivoNotaInexistente));
    };
    TConexaoSqlite* aberta = ConectarExistenteParaGravar();
    if (aberta == nullptr) {
        throw inexistente();
    }
    TConexaoSqlite& conexao = *aberta;
    const QString momento = Agora_();
    TTransacao transacao(conexao, sErroGravarRegistro);
    TComando existe(
        conexao, sErroGravarRegistro,
        QStringLiteral("SELECT numero, emitente_nome, centavos FROM notas WHERE id = :id"));
    existe.ComInteiro(QStringLiteral(":id"), nota).Executar();
    if (!existe.Proxima()) {
        throw inexistente();
    }
    TNotaRegistrada registrada;
    registrada.Id = nota;
    registrada.Dados.Numero = existe.Texto(0);
    registrada.Dados.EmitenteNome = existe.Texto(1);
    registrada.Dados.Centavos = existe.Inteiro(2);
    existe.Proxima();
    if (mostrada && !MesmaNota(registrada, *mostrada)) {
        throw ERegistro(TextoNotaMudou(*mostrada));
    }
    const int64_t idTrabalho = NovoTrabalho(conexao, impressora, {}, momento);
    TComando(conexao, sErroGravarRegistro,
             QStringLiteral(
                 "INSERT INTO segundas_vias (nota_id, trabalho_id) VALUES (:nota, :trabalho)"))
        .ComInteiro(QStringLiteral(":nota"), nota)
        .Com(QStringLiteral(":trabalho"), QVariant::fromValue<qlonglong>(idTrabalho))
        .Executar();
    transacao.Confirmar();
}

// ---------------------------------------------------------------------------
// Reading.

namespace RegistroSqlite {

namespace {

using enum TColunaNota;
constexpr TColunaSql<TColunaNota> kColunasNota[] = {
    {Id, "n.id"},
    {Numero, "n.numero"},
    {Emissao, "n.emissao"},
    {Vencimento, "n.vencimento"},
    {Centavos, "n.centavos"},
    {Extenso, "n.extenso"},
    {CredorNome, "n.credor_nome"},
    {CredorCpfCnpj, "n.credor_cpf_cnpj"},
    {Praca, "n.praca"},
    {EmitenteNome, "n.emitente_nome"},
    {EmitenteCpfCnpj, "n.emitente_cpf_cnpj"},
    {EmitenteEndereco, "n.emitente_endereco"},
    {Parcela, "n.parcela"},
    {Parcelas, "n.parcelas"},
    {ImpressaEm, "t.impresso_em"},
    {Impressora, "t.impressora"},
    {SegundasVias, "(SELECT count(*) FROM segundas_vias v WHERE v.nota_id = n.id)"},
    {Pago, "n.pago"},
    {EncargoMulta, "n.encargo_multa"},
    {EncargoJuros, "n.encargo_juros"},
};
static_assert(EmOrdem(kColunasNota));

} // namespace

const QString& ColunasNota() {
    static const QString colunas = ListaColunas(kColunasNota);
    return colunas;
}

TNotaRegistrada LerNota(const TComando& linha, int inicio) {
    const auto valor = [&](TColunaNota coluna) {
        return linha.Valor(Coluna(coluna, inicio));
    };
    const auto texto = [&](TColunaNota coluna) {
        return linha.Texto(Coluna(coluna, inicio));
    };
    const auto inteiro = [&](TColunaNota coluna) {
        return linha.Inteiro(Coluna(coluna, inicio));
    };
    TNotaRegistrada nota;
    nota.Id = inteiro(Id);
    TDadosNota& d = nota.Dados;
    d.Numero = texto(Numero);
    d.DataEmissao = LerData(valor(Emissao));
    d.DataVencimento = LerData(valor(Vencimento));
    d.Centavos = inteiro(Centavos);
    nota.ValorExtenso = texto(Extenso);
    d.CredorNome = texto(CredorNome);
    d.CredorCpfCnpj = texto(CredorCpfCnpj);
    d.PracaPagamento = texto(Praca);
    d.EmitenteNome = texto(EmitenteNome);
    d.EmitenteCpfCnpj = texto(EmitenteCpfCnpj);
    d.EmitenteEndereco = texto(EmitenteEndereco);
    nota.Parcela = static_cast<int>(inteiro(Parcela));
    nota.Parcelas = static_cast<int>(inteiro(Parcelas));
    nota.ImpressaEm = LerMomento(valor(ImpressaEm).toString());
    nota.Impressora = texto(Impressora);
    nota.SegundasVias = static_cast<int>(inteiro(SegundasVias));
    nota.Pago = inteiro(Pago);
    nota.Encargos = {static_cast<int>(inteiro(EncargoMulta)),
                     static_cast<int>(inteiro(EncargoJuros))};
    return nota;
}

std::optional<TNotaRegistrada> LerNotaPorId(TConexaoSqlite& conexao, const TRecursoTexto& passo,
                                            int64_t id) {
    TComando comando(conexao, passo,
                     QStringLiteral("SELECT ") + ColunasNota() +
                         QStringLiteral(" FROM notas n JOIN trabalhos t ON t.id = n.trabalho_id"
                                        " WHERE n.id = :id"));
    comando.ComInteiro(QStringLiteral(":id"), id).Executar();
    if (!comando.Proxima()) {
        return std::nullopt;
    }
    TNotaRegistrada nota = LerNota(comando);
    comando.Proxima();
    return nota;
}

const TColunasSituacao& ColunasSituacaoNota() {
    static const TColunasSituacao colunas = ColunasSituacao(QStringLiteral("n."));
    return colunas;
}

namespace {

bool TemDigito(const std::string& texto) {
    return std::any_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The sums the issuers e (or the customers) keep, as SomasDeNotas sums notes.
QString SomasGuardadas(const QString& tabela) {
    return QStringLiteral("coalesce(sum(%1.notas), 0), coalesce(sum(%1.centavos), 0), "
                          "coalesce(sum(%1.pago), 0), coalesce(sum(%1.pagas), 0), "
                          "coalesce(sum(%1.centavos_pagas), 0)")
        .arg(tabela);
}

int64_t Inteiro(TConexaoSqlite& conexao, const QString& sql) {
    return TComando(conexao, sErroLerRegistro, sql).Unico().toLongLong();
}

// The issuers whose name holds the text or whose document holds its letters
// and digits, found once into temp.achados with the sums they keep (and
// those not found into temp.nao_achados, when they are the fewer) for as
// long as the register does not change: the page and the totals of a
// keystroke read them from there rather than from every issuer.
TSomas SomasDe(TComando& comando);

const TEmitentesAchados& Achar(TConexaoSqlite& conexao, const QString& condicao,
                               const QString& texto, const QString& documento) {
    TEmitentesAchados& achados = conexao.Achados;
    const int64_t versao = Inteiro(conexao, QStringLiteral("PRAGMA data_version"));
    if (achados.Texto == texto && achados.Documento == documento && achados.Versao == versao &&
        achados.Mudancas == sqlite3_total_changes64(conexao.Sqlite)) {
        return achados;
    }
    achados = {};
    Executar(conexao, sErroLerRegistro,
             QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS achados (id INTEGER PRIMARY KEY)"));
    Executar(
        conexao, sErroLerRegistro,
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS nao_achados (id INTEGER PRIMARY KEY)"));
    Executar(conexao, sErroLerRegistro, QStringLiteral("DELETE FROM temp.achados"));
    Executar(conexao, sErroLerRegistro, QStringLiteral("DELETE FROM temp.nao_achados"));
    // Along the index of the issuers' names and documents alone, which holds
    // what the text is compared with.
    const auto ligado = [&](const QString& sql) {
        auto comando = std::make_unique<TComando>(conexao, sErroLerRegistro, sql);
        comando->Com(QStringLiteral(":texto"), texto).Com(QStringLiteral(":documento"), documento);
        return comando;
    };
    // Counted first, so that only the fewer of those found and those not
    // found are written down.
    achados.Quantos = ligado(QStringLiteral("SELECT count(*) FROM emitentes e WHERE ") + condicao)
                          ->Unico()
                          .toLongLong();
    achados.Complemento =
        2 * achados.Quantos > Inteiro(conexao, QStringLiteral("SELECT count(*) FROM emitentes"));
    const QString tabela =
        achados.Complemento ? QStringLiteral("temp.nao_achados") : QStringLiteral("temp.achados");
    ligado(QStringLiteral("INSERT INTO ") + tabela +
           QStringLiteral(" SELECT e.id FROM emitentes e WHERE ") +
           (achados.Complemento ? QStringLiteral("NOT ") : QString()) + condicao)
        ->Executar();
    // The sums they keep; when those not found are the fewer, what every note
    // sums less what those keep.
    TComando somas(conexao, sErroLerRegistro,
                   QStringLiteral("SELECT ") + SomasGuardadas(QStringLiteral("e")) +
                       QStringLiteral(" FROM emitentes e WHERE e.id IN (SELECT id FROM ") + tabela +
                       QStringLiteral(")"));
    TSomas dosEmitentes = SomasDe(somas);
    if (achados.Complemento) {
        TComando todas(conexao, sErroLerRegistro,
                       QStringLiteral("SELECT ") + SomasGuardadas(QStringLiteral("v")) +
                           QStringLiteral(" FROM vencimentos v"));
        dosEmitentes = SomasDe(todas) - dosEmitentes;
    }
    achados.Somas = {dosEmitentes.Notas, dosEmitentes.Centavos, dosEmitentes.Pago,
                     dosEmitentes.Pagas, dosEmitentes.CentavosPagas};
    achados.Texto = texto;
    achados.Documento = documento;
    achados.Versao = versao;
    achados.Mudancas = sqlite3_total_changes64(conexao.Sqlite);
    return achados;
}

} // namespace

TFiltroSql FiltroSql(TConexaoSqlite& conexao, const TFiltroNotas& filtro, const QDate& hoje) {
    const TColunasSituacao& nota = ColunasSituacaoNota();
    TFiltroSql sql;
    sql.Valores.emplace_back(QStringLiteral(":hoje"), hoje.toString(kDataIso));
    const QString texto = TextoBusca(filtro.Texto);
    sql.ComTexto = !texto.isEmpty();
    if (sql.ComTexto) {
        // The issuers whose name holds the text or whose document holds its
        // letters and digits (when it has a digit: a name is no document),
        // and the numbers that start with it.
        const QString documento =
            TemDigito(filtro.Texto) ? ChaveDocumento(filtro.Texto) : QString();
        const TEmitentesAchados& achados = Achar(
            conexao,
            QStringLiteral("(instr(e.nome_busca, :texto) > 0"
                           " OR (:documento <> '' AND instr(e.documento_chave, :documento) > 0))"),
            texto, documento);
        sql.Achados = achados.Quantos;
        sql.Complemento = achados.Complemento;
        const auto& s = achados.Somas;
        sql.DosEmitentes = {s[0], s[1], s[2], s[3], s[4]};
        sql.DosAchados = achados.Complemento
                             ? QStringLiteral(" NOT IN (SELECT id FROM temp.nao_achados)")
                             : QStringLiteral(" IN (SELECT id FROM temp.achados)");
        sql.Emitentes = QStringLiteral("e.id") + sql.DosAchados;
        sql.Texto = QStringLiteral("(n.emitente_id") + sql.DosAchados +
                    QStringLiteral(" OR (n.numero_busca >= :texto AND n.numero_busca < :fim))");
        sql.Valores.emplace_back(QStringLiteral(":texto"), texto);
        sql.Valores.emplace_back(QStringLiteral(":fim"), FimPrefixo(texto));
    }
    sql.Situacao = SqlSituacao::DoFiltro(filtro.Situacao, nota);
    const QString sentido = filtro.Decrescente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    // The way of the index that the order walks (schema version 6).
    const QString rumo =
        filtro.Decrescente ? QStringLiteral("decrescente") : QStringLiteral("crescente");
    switch (filtro.Ordem) {
    case TColunaNotas::Impressao:
        // A job's notes in their print order (a carnê from 1/N), either way.
        sql.Ordem = QStringLiteral("n.trabalho_id") + sentido;
        sql.OrdemDaLista = true;
        break;
    case TColunaNotas::Numero:
        // Numbers and a carnê's "-k/N" by their values; equal values (with
        // and without leading zeros) by their text.
        sql.Ordem = QStringLiteral("n.numero_ordem") + sentido +
                    QStringLiteral(", n.numero_busca") + sentido;
        sql.IndiceDaOrdem = QStringLiteral("notas_numero_") + rumo;
        break;
    case TColunaNotas::Emitente:
        // The issuers in the order of their names (those of one name by
        // their documents), each with its notes.
        sql.Ordem = QStringLiteral("e.nome_busca") + sentido +
                    QStringLiteral(", e.documento_chave") + sentido;
        sql.OrdemPorEmitente = true;
        break;
    case TColunaNotas::CpfCnpj:
        sql.Ordem = QStringLiteral("e.documento_chave") + sentido +
                    QStringLiteral(", e.nome_busca") + sentido;
        sql.OrdemPorEmitente = true;
        sql.IndiceDoEmitente = QStringLiteral("emitentes_documento");
        break;
    case TColunaNotas::Emissao:
        // A blank date after every date, either way.
        sql.Ordem = QStringLiteral("n.emissao IS NULL, n.emissao") + sentido;
        sql.IndiceDaOrdem = QStringLiteral("notas_emissao_") + rumo;
        break;
    case TColunaNotas::Vencimento:
        // The overdue have a due date: along the due dates' index.
        sql.Ordem = filtro.Situacao == TFiltroSituacao::Vencidas
                        ? QStringLiteral("n.vencimento") + sentido
                        : QStringLiteral("n.vencimento IS NULL, n.vencimento") + sentido;
        sql.OrdemDoVencimento = filtro.Situacao == TFiltroSituacao::Vencidas;
        if (!sql.OrdemDoVencimento) {
            sql.IndiceDaOrdem = QStringLiteral("notas_vencimento_") + rumo;
        }
        break;
    case TColunaNotas::Valor:
        sql.Ordem = QStringLiteral("n.centavos") + sentido;
        sql.IndiceDaOrdem = QStringLiteral("notas_valor_") + rumo;
        break;
    case TColunaNotas::Situacao:
        sql.Ordem = SqlSituacao::Ordem(nota) + sentido;
        break;
    case TColunaNotas::Saldo:
        sql.Ordem = SqlSituacao::Saldo(nota) + sentido;
        sql.IndiceDaOrdem = QStringLiteral("notas_saldo_") + rumo;
        break;
    }
    if (!sql.OrdemDaLista) {
        sql.Ordem += QStringLiteral(", n.trabalho_id DESC");
    }
    sql.Ordem += QStringLiteral(", n.id");
    return sql;
}

// The whole list in one statement (an export).
namespace {

QString ConsultaNotas(const TFiltroSql& sql) {
    return QStringLiteral("SELECT ") + ColunasNota() +
           QStringLiteral(" FROM notas n JOIN trabalhos t ON t.id = n.trabalho_id"
                          " JOIN emitentes e ON e.id = n.emitente_id WHERE ") +
           sql.Onde() + QStringLiteral(" ORDER BY ") + sql.Ordem;
}

} // namespace

const QString& SomasDeNotas() {
    static const QString somas =
        QStringLiteral("count(*), coalesce(sum(n.centavos), 0), coalesce(sum(n.pago), 0), "
                       "count(*) FILTER (WHERE %1), "
                       "coalesce(sum(n.centavos) FILTER (WHERE %1), 0)")
            .arg(SqlSituacao::Quitada(ColunasSituacaoNota()));
    return somas;
}

TSomas LerSomas(const TComando& linha, int inicio) {
    return {linha.Inteiro(inicio), linha.Inteiro(inicio + 1), linha.Inteiro(inicio + 2),
            linha.Inteiro(inicio + 3), linha.Inteiro(inicio + 4)};
}

namespace {

TSomas SomasDe(TComando& comando) {
    comando.Executar();
    TSomas somas;
    if (comando.Proxima()) {
        somas = LerSomas(comando);
        comando.Proxima();
    }
    return somas;
}

// The notes found by their number alone, not by their issuer.
QString NumerosSemEmitente(const TFiltroSql& sql) {
    return QStringLiteral(" FROM notas n INDEXED BY notas_numero"
                          " WHERE n.numero_busca >= :texto AND n.numero_busca < :fim"
                          " AND NOT (n.emitente_id") +
           sql.DosAchados + QStringLiteral(")");
}

} // namespace

// The sums the issuers found keep, and the notes found by their number alone.
TSomas SomasDoTexto(TConexaoSqlite& conexao, const TFiltroSql& sql) {
    if (!sql.ComTexto) {
        TComando todas(conexao, sErroLerRegistro,
                       QStringLiteral("SELECT ") + SomasGuardadas(QStringLiteral("v")) +
                           QStringLiteral(" FROM vencimentos v"));
        return SomasDe(todas);
    }
    TComando dosNumeros(conexao, sErroLerRegistro,
                        QStringLiteral("SELECT ") + SomasDeNotas() + NumerosSemEmitente(sql));
    sql.Ligar(dosNumeros);
    return sql.DosEmitentes + SomasDe(dosNumeros);
}

// Those not yet due and those without a due date, which are few next to
// the overdue.
const QString& NotasAVencer() {
    static const QString notas = []() -> QString {
        const auto [semData, aVencer] = SqlSituacao::PartesAVencer(ColunasSituacao({}));
        const QString colunas = QStringLiteral(
            "SELECT emitente_id, cliente_id, numero_busca, centavos, pago FROM notas");
        return QStringLiteral("(") + colunas + QStringLiteral(" WHERE ") + semData +
               QStringLiteral(" UNION ALL ") + colunas + QStringLiteral(" WHERE ") + aVencer +
               QStringLiteral(")");
    }();
    return notas;
}

namespace {

// TAVencer from the one row of a statement: the five sums, then the count and
// amount of those with nothing paid.
TAVencer LerAVencer(TComando& comando) {
    comando.Executar();
    TAVencer aVencer;
    if (comando.Proxima()) {
        aVencer.Somas = LerSomas(comando);
        const int64_t centavos = comando.Inteiro(6);
        aVencer.SemPagamento = {comando.Inteiro(5), centavos, centavos};
        comando.Proxima();
    }
    return aVencer;
}

// The sums of TAVencer, of the notes n that `de` gives (FROM on).
TAVencer AVencerDe(TConexaoSqlite& conexao, const TFiltroSql& sql, const QString& de) {
    TComando comando(conexao, sErroLerRegistro,
                     QStringLiteral("SELECT ") + SomasDeNotas() +
                         QStringLiteral(", count(*) FILTER (WHERE %1),"
                                        " coalesce(sum(n.centavos) FILTER (WHERE %1), 0)")
                             .arg(SqlSituacao::SemPagamento(ColunasSituacaoNota())) +
                         de);
    sql.Ligar(comando);
    return LerAVencer(comando);
}

// The notes not yet due (or without a due date, when the register has any)
// of the issuers in `tabela`, each issuer's along its due dates.
QString AVencerDosEmitentes(const QString& tabela, bool algumaSemData) {
    const auto [semData, aVencer] = SqlSituacao::PartesAVencer(ColunasSituacaoNota());
    const QString colunas = QStringLiteral("SELECT n.centavos, n.pago FROM ") + tabela +
                            QStringLiteral(" a CROSS JOIN notas n INDEXED BY "
                                           "notas_emitente_vencimento ON n.emitente_id = a.id");
    QString notas = colunas + QStringLiteral(" WHERE ") + aVencer;
    if (algumaSemData) {
        notas += QStringLiteral(" UNION ALL ") + colunas + QStringLiteral(" WHERE ") + semData;
    }
    return QStringLiteral(" FROM (") + notas + QStringLiteral(") n");
}

TAVencer operator+(const TAVencer& a, const TAVencer& b) {
    return {a.Somas + b.Somas,
            {a.SemPagamento.Quantidade + b.SemPagamento.Quantidade,
             a.SemPagamento.Centavos + b.SemPagamento.Centavos,
             a.SemPagamento.Saldo + b.SemPagamento.Saldo}};
}

TAVencer operator-(const TAVencer& a, const TAVencer& b) {
    return {a.Somas - b.Somas,
            {a.SemPagamento.Quantidade - b.SemPagamento.Quantidade,
             a.SemPagamento.Centavos - b.SemPagamento.Centavos,
             a.SemPagamento.Saldo - b.SemPagamento.Saldo}};
}

TAVencer AVencerGuardado(TConexaoSqlite& conexao, const TFiltroSql& sql) {
    // From the sums of the due dates not yet past, and of no due date.
    const QString naoVencidos =
        SqlSituacao::PartesAVencer({{}, {}, QStringLiteral("v.dia")}).second;
    TComando guardadas(conexao, sErroLerRegistro,
                       QStringLiteral("SELECT ") + SomasGuardadas(QStringLiteral("v")) +
                           QStringLiteral(", coalesce(sum(v.sem_pagamento), 0),"
                                          " coalesce(sum(v.centavos_sem_pagamento), 0)"
                                          " FROM vencimentos v WHERE v.dia = '' OR ") +
                           naoVencidos);
    sql.Ligar(guardadas);
    return LerAVencer(guardadas);
}

} // namespace

// Without text, from the sums by due date. With text, of the issuers found
// (or, when those are the most, every note less those of the issuers not
// found), each issuer's read along its due dates; and of the notes found by
// their number alone.
TAVencer AVencerDoTexto(TConexaoSqlite& conexao, const TFiltroSql& sql) {
    if (!sql.ComTexto) {
        return AVencerGuardado(conexao, sql);
    }
    const bool algumaSemData =
        Inteiro(conexao, QStringLiteral("SELECT count(*) FROM vencimentos WHERE dia = ''")) > 0;
    const TAVencer dosEmitentes =
        sql.Complemento
            ? AVencerGuardado(conexao, sql) -
                  AVencerDe(conexao, sql,
                            AVencerDosEmitentes(QStringLiteral("temp.nao_achados"), algumaSemData))
            : AVencerDe(conexao, sql,
                        AVencerDosEmitentes(QStringLiteral("temp.achados"), algumaSemData));
    return dosEmitentes + AVencerDe(conexao, sql,
                                    NumerosSemEmitente(sql) + QStringLiteral(" AND ") +
                                        SqlSituacao::AVencer(ColunasSituacaoNota()));
}

TTotal operator-(const TTotal& a, const TTotal& b) {
    return {a.Quantidade - b.Quantidade, a.Centavos - b.Centavos, a.Saldo - b.Saldo};
}

} // namespace RegistroSqlite

namespace {

// Above this many notes found, the first page in the list's own order is
// read along that order until full, rather than found and then sorted.
constexpr int64_t kLongaParaOrdenar = 2000;

} // namespace

namespace {

// The notes with terms among those `onde` finds (n), past their due date
// with a balance: the charges each owes today, by the rule, from its
// payments that count. Read along the index of the notes with terms.
std::map<int64_t, int64_t> EncargosDevidos(TConexaoSqlite& conexao, const TFiltroSql& sql,
                                           const QString& onde,
                                           const std::vector<std::pair<QString, QVariant>>& valores,
                                           const QDate& hoje, bool pelosIds = false) {
    TComando comando(
        conexao, sErroLerRegistro,
        QStringLiteral("SELECT n.id, n.centavos, n.vencimento, n.encargo_multa, n.encargo_juros,"
                       " p.data, p.centavos, p.dispensado FROM notas n") +
            (pelosIds ? QString() : QStringLiteral(" INDEXED BY notas_com_encargos")) +
            QStringLiteral(" LEFT JOIN pagamentos p ON p.nota_id = n.id"
                           " AND NOT EXISTS (SELECT 1 FROM estornos x WHERE x.pagamento_id = p.id)"
                           " WHERE ") +
            kComEncargos +
            QStringLiteral(" AND n.vencimento < :hoje AND n.pago < n.centavos AND ") + onde +
            QStringLiteral(" ORDER BY n.id, p.data, p.id"));
    sql.Ligar(comando);
    for (const auto& [nome, valor] : valores) {
        comando.Com(nome, valor);
    }
    comando.Executar();
    std::map<int64_t, int64_t> devidos;
    std::optional<int64_t> id;
    TNotaEncargos nota;
    std::vector<TPagamentoEncargos> pagamentos;
    const auto fechar = [&] {
        if (id) {
            if (const int64_t encargos = DevidoEm(nota, pagamentos, hoje).Encargos();
                encargos > 0) {
                devidos.emplace(*id, encargos);
            }
        }
        pagamentos.clear();
    };
    while (comando.Proxima()) {
        if (comando.Inteiro(0) != id) {
            fechar();
            id = comando.Inteiro(0);
            nota = {comando.Inteiro(1),
                    LerData(comando.Valor(2)),
                    {static_cast<int>(comando.Inteiro(3)), static_cast<int>(comando.Inteiro(4))}};
        }
        if (const std::optional<QDate> dia = LerData(comando.Valor(5))) {
            pagamentos.push_back({*dia, comando.Inteiro(6), comando.Inteiro(7)});
        }
    }
    fechar();
    return devidos;
}

// The exact charges the late notes with terms that the filter finds owe on
// the day, rounded once: from the sums kept by effective due date without
// text (a few thousand dates), else from each note's kept growth.
int64_t SomaEncargos(TConexaoSqlite& conexao, const TFiltroSql& sql, const QDate& hoje) {
    const QString dia = hoje.toString(kDataIso);
    // Read by SQLite's own reader: a search may sum many thousands of rows.
    const auto somar = [&](const QString& consulta, bool comValores) {
        TLeituraBruta linhas(conexao, sErroLerRegistro, consulta);
        linhas.Com(QStringLiteral(":hoje"), dia);
        if (comValores) {
            for (const auto& [nome, valor] : sql.Valores) {
                linhas.Com(nome, valor.toString());
            }
        }
        TPartesEncargos partes = 0;
        while (linhas.Proxima()) {
            partes += LinhaEncargos(linhas, 0);
        }
        return CentavosDasPartes(partes);
    };
    if (!sql.ComTexto) {
        return somar(QStringLiteral("SELECT base, taxa, CAST(julianday(:hoje) - julianday(dia)"
                                    " AS INTEGER) FROM encargos_vencimentos WHERE dia < :hoje"),
                     false);
    }
    // With text: each issuer found's late notes along its own index (or,
    // when most are found, every note less those of the issuers not found),
    // and the notes found by their number alone. The lists that show late
    // notes show every one the text finds.
    const QString colunas = QStringLiteral("SELECT ") + kColunasEncargos;
    const QString atrasadas = QStringLiteral(" AND ") + kEncargosAtrasados;
    const auto dosEmitentes = [&](const QString& tabela) {
        return somar(colunas + QStringLiteral(" FROM ") + tabela +
                         QStringLiteral(" a CROSS JOIN notas n INDEXED BY"
                                        " notas_emitente_vencimento ON n.emitente_id = a.id"
                                        " WHERE n.vencimento < :hoje") +
                         atrasadas,
                     false);
    };
    const int64_t numeros = somar(colunas + NumerosSemEmitente(sql) + atrasadas, true);
    if (sql.Complemento) {
        const TFiltroSql semTexto;
        return SomaEncargos(conexao, semTexto, hoje) -
               dosEmitentes(QStringLiteral("temp.nao_achados")) + numeros;
    }
    return dosEmitentes(QStringLiteral("temp.achados")) + numeros;
}

// Whether the register holds a note printed with terms.
bool HaNotasComEncargos(TConexaoSqlite& conexao) {
    return TComando(conexao, sErroLerRegistro,
                    QStringLiteral("SELECT EXISTS (SELECT 1 FROM notas n"
                                   " INDEXED BY notas_com_encargos WHERE ") +
                        kComEncargos + QStringLiteral(")"))
        .Unico()
        .toBool();
}

} // namespace

std::optional<TNotaRegistrada> TRegistroSqlite::Nota(int64_t id) {
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return std::nullopt;
    }
    return LerNotaPorId(*conexao, sErroLerRegistro, id);
}

// A page in two steps: the ids of its notes, found from indexes alone, then
// those notes whole. How the ids are found depends on how many notes the
// text finds: a few are found through the issuers' and the numbers' indexes
// and sorted; many, in the list's own order, are read along that order
// until the page is full; many in another order, from the issuers' index,
// which holds every column a list is sorted by.
std::vector<TNotaRegistrada> TRegistroSqlite::Listar(const TFiltroNotas& filtro, int64_t inicio,
                                                     int quantidade) {
    std::vector<TNotaRegistrada> notas;
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr || quantidade <= 0) {
        return notas;
    }
    const TFiltroSql sql = FiltroSql(*conexao, filtro, Hoje());
    const bool poucas = sql.ComTexto && SomasDoTexto(*conexao, sql).Notas <= kLongaParaOrdenar;
    std::vector<int64_t> ids;
    const auto ler = [&](const QString& de, const QString& onde, const QString& ordem,
                         int64_t pular, int64_t quantas) {
        TComando pagina(*conexao, sErroLerRegistro,
                        QStringLiteral("SELECT n.id FROM ") + de + QStringLiteral(" WHERE ") +
                            onde + QStringLiteral(" ORDER BY ") + ordem +
                            QStringLiteral(" LIMIT :quantidade OFFSET :inicio"));
        sql.Ligar(pagina);
        pagina.ComInteiro(QStringLiteral(":quantidade"), quantas)
            .ComInteiro(QStringLiteral(":inicio"), pular)
            .Executar();
        while (pagina.Proxima()) {
            ids.push_back(pagina.Inteiro(0));
        }
    };
    inicio = std::max<int64_t>(inicio, 0);
    if (poucas) {
        // Found through the issuers' and the numbers' indexes, and sorted.
        ler(sql.OrdemPorEmitente
                ? QStringLiteral("notas n JOIN emitentes e ON e.id = n.emitente_id")
                : QStringLiteral("notas n"),
            sql.Onde(), sql.Ordem, inicio, quantidade);
    } else if (sql.OrdemPorEmitente) {
        // The issuers in the order's index, each with its notes newest job
        // first, until the page is full.
        const QString emitentes =
            sql.IndiceDoEmitente.isEmpty()
                ? QStringLiteral("emitentes e")
                : QStringLiteral("emitentes e INDEXED BY ") + sql.IndiceDoEmitente;
        ler(emitentes + QStringLiteral(" CROSS JOIN notas n INDEXED BY notas_emitente"
                                       " ON n.emitente_id = e.id"),
            sql.Onde(), sql.Ordem, inicio, quantidade);
    } else if (filtro.Ordem == TColunaNotas::Situacao) {
        // Each situation's notes in the list's own order, one situation after
        // the other: the page starts in the situation its first row falls in,
        // by the situations' counts the totals give.
        const TSomas todas = SomasDoTexto(*conexao, sql);
        const TAVencer aVencer = AVencerDoTexto(*conexao, sql);
        const std::pair<TSituacao, int64_t> situacoes[] = {
            {TSituacao::Paga, todas.Pagas},
            {TSituacao::Vencida, (todas - aVencer.Somas).ComSaldo().Quantidade},
            {TSituacao::PagaEmParte,
             aVencer.Somas.ComSaldo().Quantidade - aVencer.SemPagamento.Quantidade},
            {TSituacao::EmAberto, aVencer.SemPagamento.Quantidade},
        };
        std::vector<std::pair<TSituacao, int64_t>> emOrdem(std::begin(situacoes),
                                                           std::end(situacoes));
        std::sort(emOrdem.begin(), emOrdem.end(), [&](const auto& a, const auto& b) {
            return filtro.Decrescente ? OrdemSituacao(a.first) > OrdemSituacao(b.first)
                                      : OrdemSituacao(a.first) < OrdemSituacao(b.first);
        });
        int64_t pular = inicio;
        for (const auto& [situacao, quantas] : emOrdem) {
            if (static_cast<int64_t>(ids.size()) >= quantidade) {
                break;
            }
            const TFiltroSituacao propria = FiltroDaSituacao(situacao);
            if (!FiltroMostra(filtro.Situacao, situacao)) {
                continue;
            }
            if (pular >= quantas) {
                pular -= quantas;
                continue;
            }
            ler(QStringLiteral("notas n INDEXED BY notas_lista"),
                sql.Onde() + QStringLiteral(" AND ") +
                    SqlSituacao::DoFiltro(propria, ColunasSituacaoNota()),
                QStringLiteral("n.trabalho_id DESC, n.id"), pular,
                quantidade - static_cast<int64_t>(ids.size()));
            pular = 0;
        }
    } else {
        // Along the index led by the order's column, until the page is full.
        const QString indice = sql.OrdemDaLista        ? QStringLiteral("notas_lista")
                               : sql.OrdemDoVencimento ? QStringLiteral("notas_vencimento")
                                                       : sql.IndiceDaOrdem;
        ler(QStringLiteral("notas n INDEXED BY ") + indice, sql.Onde(), sql.Ordem, inicio,
            quantidade);
    }
    if (ids.empty()) {
        return notas;
    }
    QString lista;
    for (const int64_t id : ids) {
        lista +=
            (lista.isEmpty() ? QStringLiteral("[") : QStringLiteral(",")) + QString::number(id);
    }
    TComando inteiras(*conexao, sErroLerRegistro,
                      QStringLiteral("SELECT ") + ColunasNota() +
                          QStringLiteral(" FROM notas n JOIN trabalhos t ON t.id = n.trabalho_id"
                                         " WHERE n.id IN (SELECT value FROM json_each(:ids))"));
    inteiras.Com(QStringLiteral(":ids"), QString(lista + QStringLiteral("]"))).Executar();
    std::map<int64_t, TNotaRegistrada> lidas;
    while (inteiras.Proxima()) {
        TNotaRegistrada nota = LerNota(inteiras);
        lidas.emplace(nota.Id, std::move(nota));
    }
    const bool algumaComEncargos = std::any_of(lidas.begin(), lidas.end(), [](const auto& lida) {
        return !lida.second.Encargos.Nenhum();
    });
    if (algumaComEncargos) {
        for (const auto& [id, encargos] : EncargosDevidos(
                 *conexao, {}, QStringLiteral("n.id IN (SELECT value FROM json_each(:ids))"),
                 {{QStringLiteral(":ids"), QString(lista + QStringLiteral("]"))},
                  {QStringLiteral(":hoje"), Hoje().toString(kDataIso)}},
                 Hoje(), true)) {
            lidas[id].EncargosDevidos = encargos;
        }
    }
    for (const int64_t id : ids) {
        if (const auto lida = lidas.find(id); lida != lidas.end()) {
            notas.push_back(std::move(lida->second));
        }
    }
    return notas;
}

void TRegistroSqlite::ParaCada(const TFiltroNotas& filtro,
                               const std::function<void(const TNotaRegistrada&)>& acao) {
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return;
    }
    const TFiltroSql sql = FiltroSql(*conexao, filtro, Hoje());
    const std::map<int64_t, int64_t> devidos =
        HaNotasComEncargos(*conexao) ? EncargosDevidos(*conexao, sql, sql.Onde(), {}, Hoje())
                                     : std::map<int64_t, int64_t>{};
    TComando comando(*conexao, sErroLerRegistro, ConsultaNotas(sql));
    sql.Ligar(comando);
    comando.Executar();
    while (comando.Proxima()) {
        TNotaRegistrada nota = LerNota(comando);
        if (const auto devido = devidos.find(nota.Id); devido != devidos.end()) {
            nota.EncargosDevidos = devido->second;
        }
        acao(nota);
    }
}

// The totals from the issuers' sums and the notes not yet due: what the text
// finds, less what of it is not overdue and what is paid off, is what is
// overdue.
TTotaisNotas TRegistroSqlite::Totais(const TFiltroNotas& filtro) {
    TTotaisNotas totais;
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return totais;
    }
    const TFiltroSql sql = FiltroSql(*conexao, filtro, Hoje());
    const TSomas todas = SomasDoTexto(*conexao, sql);
    const TAVencer aVencer = AVencerDoTexto(*conexao, sql);
    // The notes past their due date, less those paid off.
    const TTotal vencidas = (todas - aVencer.Somas).ComSaldo();
    switch (filtro.Situacao) {
    case TFiltroSituacao::Todas:
        totais = {todas.Todas(), vencidas};
        break;
    case TFiltroSituacao::EmAberto:
        totais = {aVencer.SemPagamento, {}};
        break;
    case TFiltroSituacao::Vencidas:
        totais = {vencidas, vencidas};
        break;
    case TFiltroSituacao::PagasEmParte:
        totais = {aVencer.Somas.ComSaldo() - aVencer.SemPagamento, {}};
        break;
    case TFiltroSituacao::Pagas:
        totais = {todas.Quitadas(), {}};
        break;
    case TFiltroSituacao::AReceber:
        totais = {todas.ComSaldo(), vencidas};
        break;
    }
    // The charges of the late notes shown that have terms: without text,
    // from the sums kept by effective due date.
    totais.ComEncargos = HaNotasComEncargos(*conexao);
    if (totais.ComEncargos && FiltroMostra(filtro.Situacao, TSituacao::Vencida)) {
        totais.Encargos = SomaEncargos(*conexao, sql, Hoje());
    }
    return totais;
}

bool TRegistroSqlite::ComEncargos() {
    TConexaoSqlite* conexao = Conectar(false);
    return conexao != nullptr && HaNotasComEncargos(*conexao);
}

std::vector<TCliente> TRegistroSqlite::Clientes(const std::string& inicioNome, int limite) {
    std::vector<TCliente> clientes;
    const QString prefixo = TextoBusca(inicioNome);
    if (prefixo.isEmpty() || limite <= 0) {
        return clientes;
    }
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return clientes;
    }
    TComando comando(*conexao, sErroLerRegistro,
                     QStringLiteral("SELECT nome, cpf_cnpj, endereco FROM clientes"
                                    " WHERE nome_busca >= :prefixo AND nome_busca < :fim"
                                    " ORDER BY nome_busca, cpf_cnpj LIMIT :limite"));
    comando.Com(QStringLiteral(":prefixo"), prefixo)
        .Com(QStringLiteral(":fim"), FimPrefixo(prefixo))
        .Com(QStringLiteral(":limite"), limite)
        .Executar();
    while (comando.Proxima()) {
        clientes.push_back({comando.Texto(0), comando.Texto(1), comando.Texto(2)});
    }
    return clientes;
}
