// Backup and restore of the SQLite register.
#include "platform/core/uDestinoArquivo.h"
#include "platform/core/uRelogio.h"
#include "platform/core/uTravaArquivo.h"
#include "registro/sqlite/uConexaoSqlite.h"
#include "registro/sqlite/uEsquemaSqlite.h"
#include "registro/uArquivoNovo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <vector>

using namespace RegistroSqlite;

// Backup and restore, through SQLite's backup API: a copy made page by page
// inside one read transaction, so it is consistent even while another copy
// of the program writes.
//
// A file offered for restoring is outside input: it is taken only when it is
// what this program would have written. Its schema is compared, object by
// object and text by text, with the one the migrations make for its version
// (no trigger, view, table or index of its own); it is copied into memory,
// brought up to this version there and every row checked against the limits
// the windows allow (nota/uLimites.h) and the sums the register keeps
// against the rows they sum. Only that copy in memory, checked, is written
// over the register.

namespace {

// One object of a schema: type, name, table, SQL.
using TObjetoEsquema = std::array<std::string, 4>;

// A statement of a schema as written, whatever its layout: without its
// comments, its blanks one space, none beside a bracket or a comma. (A
// register keeps the text its program's migrations had, however laid out.)
std::string SemLeiaute(const std::string& sql) {
    std::string texto;
    char aspa = 0; // inside a quoted name or text: kept as it is
    bool branco = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (aspa != 0) {
            texto += c;
            if (c == aspa) {
                aspa = 0;
            }
            continue;
        }
        if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            while (i < sql.size() && sql[i] != '\n') {
                ++i;
            }
            branco = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            branco = true;
            continue;
        }
        const bool pontuacao = c == '(' || c == ')' || c == ',';
        if (branco && !texto.empty() && !pontuacao && texto.back() != '(' && texto.back() != ',') {
            texto += ' ';
        }
        branco = false;
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            aspa = c == '[' ? ']' : c;
        }
        texto += c;
    }
    return texto;
}

std::vector<TObjetoEsquema> LerEsquema(sqlite3* db, bool& lido) {
    std::vector<TObjetoEsquema> objetos;
    sqlite3_stmt* comando = nullptr;
    lido = sqlite3_prepare_v2(db,
                              "SELECT type, name, tbl_name, sql FROM sqlite_schema"
                              " ORDER BY type, name",
                              -1, &comando, nullptr) == SQLITE_OK;
    int passo = SQLITE_DONE;
    while (lido && (passo = sqlite3_step(comando)) == SQLITE_ROW) {
        TObjetoEsquema objeto;
        for (int coluna = 0; coluna < 4; ++coluna) {
            const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(comando, coluna));
            objeto[static_cast<std::size_t>(coluna)] = texto != nullptr ? texto : "";
        }
        objeto[3] = SemLeiaute(objeto[3]);
        objetos.push_back(std::move(objeto));
    }
    lido = lido && passo == SQLITE_DONE;
    sqlite3_finalize(comando);
    return objetos;
}

// The schema the migrations make for each version, made once in memory.
const std::vector<TObjetoEsquema>& EsquemaDaVersao(int versao) {
    static std::mutex guarda;
    static std::map<int, std::vector<TObjetoEsquema>> esquemas;
    const std::lock_guard trava(guarda);
    auto esquema = esquemas.find(versao);
    if (esquema == esquemas.end()) {
        TSqliteBruto banco(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        bool lido = MigrarBanco(banco.Db(), versao) == SQLITE_OK;
        std::vector<TObjetoEsquema> objetos = LerEsquema(banco.Db(), lido);
        esquema = esquemas.emplace(versao, lido ? std::move(objetos) : decltype(objetos)()).first;
    }
    return esquema->second;
}

// The kind of a schema object, as a message names it.
const TRecursoTexto& TipoObjeto(const std::string& tipo) {
    if (tipo == "trigger") {
        return sObjetoGatilho;
    }
    if (tipo == "view") {
        return sObjetoVisao;
    }
    if (tipo == "index") {
        return sObjetoIndice;
    }
    return sObjetoTabela;
}

// Why the schema of the copy is not the one of its version; empty when it is.
std::string DiferencaEsquema(sqlite3* copia, int versao) {
    bool lido = false;
    const std::vector<TObjetoEsquema> achado = LerEsquema(copia, lido);
    if (!lido) {
        return sMotivoDanificado.Texto();
    }
    const std::vector<TObjetoEsquema>& esperado = EsquemaDaVersao(versao);
    const auto mesmoNome = [](const TObjetoEsquema& a, const TObjetoEsquema& b) {
        return std::tie(a[0], a[1]) < std::tie(b[0], b[1]);
    };
    for (const TObjetoEsquema& objeto : achado) {
        const auto igual = std::lower_bound(esperado.begin(), esperado.end(), objeto, mesmoNome);
        const QString tipo = TipoObjeto(objeto[0]).TextoQt();
        const QString nome = QString::fromStdString(objeto[1]);
        if (igual == esperado.end() || (*igual)[0] != objeto[0] || (*igual)[1] != objeto[1]) {
            return sMotivoObjetoAlheio.TextoQt().arg(tipo, nome).toStdString();
        }
        if (*igual != objeto) {
            return sMotivoObjetoMudado.TextoQt().arg(tipo, nome).toStdString();
        }
    }
    for (const TObjetoEsquema& objeto : esperado) {
        if (!std::binary_search(achado.begin(), achado.end(), objeto, mesmoNome)) {
            return sMotivoObjetoFaltando.TextoQt()
                .arg(TipoObjeto(objeto[0]).TextoQt(), QString::fromStdString(objeto[1]))
                .toStdString();
        }
    }
    return {};
}

using TTipoColuna = TColunaConferida::TTipo;

// The condition a column's value meets when the program wrote it.
std::string CondicaoColuna(const TColunaConferida& c) {
    const std::string coluna = std::string("\"") + c.Coluna + "\"";
    std::string condicao;
    switch (c.Tipo) {
    case TTipoColuna::Texto:
        condicao = "typeof(" + coluna + ") = 'text' AND length(" + coluna +
                   ") <= " + std::to_string(c.Maximo);
        break;
    case TTipoColuna::Momento:
        // "2026-12-14T09:30:00"
        condicao = "typeof(" + coluna + ") = 'text' AND length(" + coluna + ") = 19 AND " + coluna +
                   " GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:" +
                   "[0-9][0-9]:[0-9][0-9]'";
        break;
    case TTipoColuna::Inteiro:
        condicao = "typeof(" + coluna + ") = 'integer' AND " + coluna + " BETWEEN " +
                   std::to_string(c.Minimo) + " AND " + std::to_string(c.Maximo);
        break;
    }
    if (c.Nula) {
        condicao = coluna + " IS NULL OR (" + condicao + ")";
    }
    return condicao;
}

// The first column of a table that holds a value the program never writes
// there (a text too long, a value of another kind, a number out of its
// range); empty when there is none. Each table is read once.
std::optional<std::string> ColunaAlheia(sqlite3* db, const char* tabela, bool& lido) {
    std::string casos;
    for (const TColunaConferida& c : ColunasConferidas()) {
        if (std::string_view(c.Tabela) == tabela) {
            casos += " WHEN NOT (" + CondicaoColuna(c) + ") THEN '" + c.Coluna + "'";
        }
    }
    const std::string sql = std::string("SELECT coluna FROM (SELECT CASE") + casos +
                            " END AS coluna FROM \"" + tabela +
                            "\") WHERE coluna IS NOT NULL LIMIT 1";
    sqlite3_stmt* comando = nullptr;
    std::optional<std::string> coluna;
    lido = sqlite3_prepare_v2(db, sql.c_str(), -1, &comando, nullptr) == SQLITE_OK;
    if (lido) {
        const int passo = sqlite3_step(comando);
        if (passo == SQLITE_ROW) {
            coluna = reinterpret_cast<const char*>(sqlite3_column_text(comando, 0));
        }
        lido = passo == SQLITE_ROW || passo == SQLITE_DONE;
    }
    sqlite3_finalize(comando);
    return coluna;
}

// Why the rows of a register of this version are not what this program
// writes; empty when they are.
std::string DiferencaConteudo(sqlite3* db) {
    for (const char* tabela : {"clientes", "emitentes", "trabalhos", "notas", "segundas_vias",
                               "pagamentos", "estornos", "vencimentos", "sqlite_sequence"}) {
        bool lido = false;
        if (const std::optional<std::string> coluna = ColunaAlheia(db, tabela, lido)) {
            return sMotivoValorAlheio.TextoQt()
                .arg(QString::fromUtf8(tabela), QString::fromStdString(*coluna))
                .toStdString();
        }
        if (!lido) {
            return sMotivoDanificado.Texto();
        }
    }
    if (InteiroBruto(db, "PRAGMA foreign_key_check")) {
        return sMotivoReferenciaQuebrada.Texto();
    }
    for (const char* sql : SomasConferidas()) {
        if (InteiroBruto(db, sql)) {
            return sMotivoSomasErradas.Texto();
        }
    }
    return {};
}

// A file offered for restoring, checked and brought up to this version, in
// memory: what Restaurar writes over the register.
struct TCopiaPreparada {
    std::unique_ptr<TSqliteBruto> Banco;
    TResumoCopia Resumo;
};

// Opens a copy for reading and checks it: a whole register that this program
// wrote, of this version or an older one. Throws ERegistro (the step, the
// file, why).
TCopiaPreparada PrepararCopia(const std::string& caminho) {
    const auto recusa = [&](const TRecursoTexto* motivo) {
        return ERegistro(MensagemRegistro(sErroRestaurarCopia, caminho, motivo));
    };
    const auto recusaTexto = [&](const std::string& motivo) {
        return ERegistro(MensagemRegistro(sErroRestaurarCopia, caminho, nullptr) + ": " + motivo);
    };
    TSqliteBruto copia(caminho, SQLITE_OPEN_READONLY);
    const auto falha = [&] {
        const TFalha f = copia.Falha();
        return recusa(MotivoSqlite(f.Codigo == SQLITE_OK ? SQLITE_ERROR : f.Codigo, f.ErroSistema));
    };
    if (!copia.Aberto()) {
        throw recusa(MotivoErroSistema(copia.Falha().ErroSistema));
    }
    const std::optional<std::string> aplicacao = copia.Valor("PRAGMA application_id");
    if (!aplicacao) {
        throw falha();
    }
    const std::optional<std::string> versaoTexto = copia.Valor("PRAGMA user_version");
    if (!versaoTexto) {
        throw falha();
    }
    const int64_t versao = std::stoll(*versaoTexto);
    if (std::stoll(*aplicacao) != IdAplicacaoRegistro || versao < 1) {
        throw recusa(&sMotivoNaoRegistro);
    }
    if (versao > VersaoRegistro) {
        throw recusa(&sMotivoVersaoNova);
    }
    if (!Integro(copia)) {
        const TFalha f = copia.Falha();
        throw recusa(f.Codigo == SQLITE_OK || (f.Codigo & 0xFF) == SQLITE_CORRUPT
                         ? &sMotivoDanificado
                         : MotivoSqlite(f.Codigo, f.ErroSistema));
    }
    if (copia.Valor("PRAGMA encoding") != std::optional<std::string>("UTF-8")) {
        throw recusa(&sMotivoNaoRegistro);
    }
    if (const std::string diferenca = DiferencaEsquema(copia.Db(), static_cast<int>(versao));
        !diferenca.empty()) {
        throw recusaTexto(diferenca);
    }

    // In memory, in pages of the copy's size, brought up to this version.
    TCopiaPreparada preparada;
    preparada.Banco = std::make_unique<TSqliteBruto>(
        ":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
    sqlite3* memoria = preparada.Banco->Db();
    const std::optional<std::string> pagina = copia.Valor("PRAGMA page_size");
    if (!preparada.Banco->Aberto() || !pagina ||
        ExecutarBruto(memoria, "PRAGMA page_size = " + std::to_string(std::stoll(*pagina))) !=
            SQLITE_OK) {
        throw recusa(nullptr);
    }
    if (const int codigo = CopiarBanco(copia.Db(), memoria); codigo != SQLITE_OK) {
        throw recusa(MotivoSqlite(codigo, sqlite3_system_errno(copia.Db())));
    }
    if (MigrarBanco(memoria, VersaoRegistro) != SQLITE_OK) {
        throw recusa(&sMotivoDanificado);
    }
    if (const std::string diferenca = DiferencaConteudo(memoria); !diferenca.empty()) {
        throw recusaTexto(diferenca);
    }

    preparada.Resumo.Notas = InteiroBruto(memoria, "SELECT count(*) FROM notas").value_or(0);
    const std::optional<std::string> ultima = preparada.Banco->Valor(
        "SELECT t.impresso_em FROM notas n JOIN trabalhos t ON t.id = n.trabalho_id"
        " ORDER BY n.id DESC LIMIT 1");
    if (ultima && !ultima->empty()) {
        preparada.Resumo.UltimaImpressao = LerMomento(QString::fromStdString(*ultima));
    }
    return preparada;
}

// Fills the empty file at `caminho` with a copy of the register, checked
// whole. ERegistro (the step, the file named `nome`) when it cannot.
void CopiarRegistroPara(sqlite3* origem, const std::string& caminho, const TRecursoTexto& passo,
                        const std::string& nome) {
    const auto recusa = [&](const TRecursoTexto* motivo) {
        return ERegistro(MensagemRegistro(passo, nome, motivo));
    };
    TSqliteBruto destino(caminho, SQLITE_OPEN_READWRITE);
    if (!destino.Aberto()) {
        const TFalha f = destino.Falha();
        throw recusa(MotivoSqlite(f.Codigo, f.ErroSistema));
    }
    if (const int codigo = CopiarBanco(origem, destino.Db()); codigo != SQLITE_OK) {
        const int erroSistema = sqlite3_system_errno(destino.Db()) != 0
                                    ? sqlite3_system_errno(destino.Db())
                                    : sqlite3_system_errno(origem);
        throw recusa(MotivoSqlite(codigo, erroSistema));
    }
    if (!Integro(destino)) {
        throw recusa(&sMotivoDanificado);
    }
}

// The highest note and payment ids this register ever handed out, as far as
// it can be read (a damaged register may not tell): SQLite's own mark, or
// the highest id there (a register of before version 4).
std::map<std::string, int64_t> MarcasIds(sqlite3* db) {
    std::map<std::string, int64_t> marcas;
    for (const char* tabela : {"notas", "pagamentos"}) {
        const std::string nome(tabela);
        const std::optional<int64_t> maior =
            InteiroBruto(db, ("SELECT max(id) FROM " + nome).c_str());
        const std::optional<int64_t> sequencia = InteiroBruto(
            db, ("SELECT seq FROM sqlite_sequence WHERE name = '" + nome + "'").c_str());
        marcas[nome] =
            std::clamp<int64_t>(std::max(maior.value_or(0), sequencia.value_or(0)), 0, kMaiorId);
    }
    return marcas;
}

// Raises SQLite's marks in the copy to those of the register it replaces, so
// that no id the register handed out is handed out again for another note.
int ManterMarcas(sqlite3* copia, const std::map<std::string, int64_t>& marcas) {
    for (const auto& [tabela, marca] : marcas) {
        const std::string sql = "INSERT INTO sqlite_sequence (name, seq) SELECT '" + tabela +
                                "', " + std::to_string(marca) +
                                " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = '" +
                                tabela + "'); UPDATE sqlite_sequence SET seq = max(seq, " +
                                std::to_string(marca) + ") WHERE name = '" + tabela + "'";
        if (const int codigo = ExecutarBruto(copia, sql); codigo != SQLITE_OK) {
            return codigo;
        }
    }
    return SQLITE_OK;
}

// The bytes of the main database file of a connection, as they are on the
// disk, into another file (made empty): read through SQLite's own handle of
// the file, since on POSIX systems closing any other descriptor of it would
// let go of the locks SQLite holds on it. 0 when all went well.
int CopiarBytes(sqlite3* db, const std::string& destino) {
    sqlite3_file* arquivo = nullptr;
    sqlite3_int64 tamanho = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &arquivo) != SQLITE_OK ||
        arquivo == nullptr || arquivo->pMethods == nullptr ||
        arquivo->pMethods->xFileSize(arquivo, &tamanho) != SQLITE_OK) {
        return -1;
    }
    QFile saida(QString::fromStdString(destino));
    if (!saida.open(QIODevice::WriteOnly)) {
        return -1;
    }
    std::vector<char> bloco(std::size_t{1} << 20);
    for (sqlite3_int64 posicao = 0; posicao < tamanho;) {
        const int n = static_cast<int>(
            std::min<sqlite3_int64>(static_cast<sqlite3_int64>(bloco.size()), tamanho - posicao));
        if (arquivo->pMethods->xRead(arquivo, bloco.data(), n, posicao) != SQLITE_OK ||
            saida.write(bloco.data(), n) != n) {
            return -1;
        }
        posicao += n;
    }
    return saida.flush() ? 0 : -1;
}

} // namespace

void TRegistroSqlite::CopiarPara(const std::string& caminho) {
    const auto recusa = [&](const TRecursoTexto* motivo) {
        return ERegistro(MensagemRegistro(sErroCopiarRegistro, caminho, motivo));
    };
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        throw recusa(&sMotivoRegistroVazio);
    }
    if (MesmoArquivo(caminho, DestinoArquivo(caminho_).Caminho)) {
        throw recusa(&sMotivoMesmoArquivo);
    }
    GravarArquivo(caminho, sErroCopiarRegistro, [&](const std::string& novo) {
        CopiarRegistroPara(conexao->Sqlite, novo, sErroCopiarRegistro, caminho);
    });
}

TResumoCopia TRegistroSqlite::ExaminarCopia(const std::string& caminho) {
    return ExaminarCopiaRegistro(caminho);
}

TResumoCopia ExaminarCopiaRegistro(const std::string& caminho) {
    return PrepararCopia(caminho).Resumo;
}

std::string TRegistroSqlite::Restaurar(const std::string& caminho) {
    const TDestinoArquivo destino = DestinoArquivo(caminho_);
    if (destino.Recusado) {
        throw ERegistro(MensagemRegistro(sErroAbrirRegistro, caminho_, destino.Motivo));
    }
    if (destino.SomenteLeitura) {
        throw ERegistro(MensagemRegistro(sErroGravarRegistro, caminho_, &sMotivoSomenteLeitura));
    }
    if (MesmoArquivo(caminho, destino.Caminho)) {
        throw ERegistro(MensagemRegistro(sErroRestaurarCopia, caminho, &sMotivoMesmoArquivo));
    }
    TCopiaPreparada copia = PrepararCopia(caminho);
    const auto noRegistro = [&](const TRecursoTexto* motivo) {
        return ERegistro(sErroRestaurarNoRegistro.TextoQt()
                             .arg(QDir::toNativeSeparators(QString::fromStdString(caminho)),
                                  QDir::toNativeSeparators(QString::fromStdString(caminho_)))
                             .toStdString() +
                         (motivo != nullptr ? ": " + motivo->Texto() : std::string()));
    };

    // Alone with the register: this object's own connection goes (it opens
    // again at the next operation), and no other copy of the program may
    // have it open, whose window would show notes that are no longer there.
    conexao_.reset();
    TTravaArquivo trava(CaminhoTrava(destino.Caminho), TTravaArquivo::TModo::Exclusiva);
    if (trava.Aberta() && !trava.Obtida()) {
        throw noRegistro(&sMotivoOutraCopiaAberta);
    }
    if (!destino.Existe) {
        if (const TCriacaoArquivo novo = CriarArquivoVazio(destino.Caminho); !novo.Criado) {
            throw ERegistro(MensagemRegistro(sErroGravarRegistro, caminho_, novo.Motivo));
        }
    }
    // Its waits for another program that holds the file go in steps, as an
    // operation's do, with the window painting.
    TAguardo aguardo(&aguardando_);
    TSqliteBruto registro(destino.Caminho, SQLITE_OPEN_READWRITE);
    if (!registro.Aberto()) {
        const TFalha f = registro.Falha();
        throw noRegistro(MotivoSqlite(f.Codigo, f.ErroSistema));
    }
    aguardo.Instalar(registro.Db());

    // The register replaced, byte for byte, in a file of its own beside it:
    // taken while no one may write it (a journal left by a write cut short
    // is played back first), and whatever state it is in, a damaged one too.
    std::string guardado;
    const int tomado = ExecutarBruto(registro.Db(), "BEGIN IMMEDIATE");
    if ((tomado & 0xFF) == SQLITE_BUSY || (tomado & 0xFF) == SQLITE_LOCKED) {
        throw noRegistro(&sMotivoEmUso);
    }
    const std::map<std::string, int64_t> marcas = MarcasIds(registro.Db());
    if (QFileInfo(QString::fromStdString(destino.Caminho)).size() > 0) {
        guardado =
            NomeLivre(destino.Caminho, Agora().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
                                           QStringLiteral(".bak"));
        GravarArquivo(guardado, sErroGuardarRegistro, [&](const std::string& novo) {
            if (CopiarBytes(registro.Db(), novo) != 0) {
                throw ERegistro(
                    MensagemRegistro(sErroGuardarRegistro, guardado, &sMotivoErroDisco));
            }
        });
    }
    if (sqlite3_get_autocommit(registro.Db()) == 0) {
        ExecutarBruto(registro.Db(), "ROLLBACK");
    }

    // The copy over the register in one transaction: another copy of the
    // program that opens it sees the register before or after, never between.
    if (const int codigo = ManterMarcas(copia.Banco->Db(), marcas); codigo != SQLITE_OK) {
        throw noRegistro(MotivoSqlite(codigo, 0));
    }
    int codigo = CopiarBanco(copia.Banco->Db(), registro.Db());
    bool esvaziado = false;
    if (((codigo & 0xFF) == SQLITE_NOTADB || (codigo & 0xFF) == SQLITE_CORRUPT) &&
        !guardado.empty()) {
        // A register damaged where SQLite reads before writing (its first
        // page): kept aside above, it is emptied in place, keeping its owner
        // and mode, and written again.
        QFile arquivo(QString::fromStdString(destino.Caminho));
        if (arquivo.resize(0)) {
            esvaziado = true;
            codigo = CopiarBanco(copia.Banco->Db(), registro.Db());
        }
    }
    if (codigo != SQLITE_OK) {
        const TRecursoTexto* motivo = MotivoSqlite(codigo, sqlite3_system_errno(registro.Db()));
        if (!esvaziado && !guardado.empty()) {
            // The register is as it was: the copy of it is not needed.
            QFile::remove(QString::fromStdString(guardado));
        }
        throw noRegistro(motivo);
    }
    return guardado;
}
