#include "registro/sqlite/uConexaoSqlite.h"

#include "platform/core/uDestinoArquivo.h"
#include "platform/core/uRelogio.h"
#include "platform/core/uTravaArquivo.h"
#include "registro/sqlite/uEsquemaSqlite.h"
#include "registro/uArquivoNovo.h"
#include "registro/uBusca.h"

#include <QSqlDriver>
#include <QStorageInfo>

#include <atomic>
#include <utility>

using namespace RegistroSqlite;

namespace {

std::atomic<int> conexoes{0};

} // namespace

namespace RegistroSqlite {

// The digits of an ISO text from `inicio`, as a number; -1 when they are not
// all digits. (Read by hand: Qt's pattern parser would cost more than the
// rest of a page of notes.)
int Digitos(QStringView texto, qsizetype inicio, qsizetype quantos) {
    if (texto.size() < inicio + quantos) {
        return -1;
    }
    int numero = 0;
    for (qsizetype i = inicio; i < inicio + quantos; ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9') {
            return -1;
        }
        numero = numero * 10 + (c - u'0');
    }
    return numero;
}

// "2026-12-14"; none when NULL (or not a date).
std::optional<QDate> LerData(const QVariant& valor) {
    if (valor.isNull()) {
        return std::nullopt;
    }
    const QString texto = valor.toString();
    const QDate data(Digitos(texto, 0, 4), Digitos(texto, 5, 2), Digitos(texto, 8, 2));
    return data.isValid() ? std::optional<QDate>(data) : std::nullopt;
}

// "2026-12-14T09:30:00", local time.
QDateTime LerMomento(const QString& texto) {
    const std::optional<QDate> data = LerData(texto);
    const QTime hora(Digitos(texto, 11, 2), Digitos(texto, 14, 2), Digitos(texto, 17, 2));
    return data ? QDateTime(*data, hora) : QDateTime();
}

QString Texto(const std::string& texto) {
    return QString::fromStdString(texto);
}

QString Agora_() {
    return Agora().toString(kMomentoIso);
}

// Why SQLite failed, as the user reads it: from its extended result code and
// the system's own error code of the last file operation.
const TRecursoTexto* MotivoSqlite(int codigo, int erroSistema) {
    const TRecursoTexto* sistema = MotivoErroSistema(erroSistema);
    switch (codigo & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return &sMotivoEmUso;
    case SQLITE_FULL:
        return &sMotivoDiscoCheio;
    case SQLITE_CORRUPT:
        return &sMotivoDanificado;
    case SQLITE_NOTADB:
        return &sMotivoNaoRegistro;
    case SQLITE_READONLY:
        if (codigo == SQLITE_READONLY_DIRECTORY) {
            return &sMotivoPastaSemPermissao;
        }
        return sistema == &sMotivoDiscoSomenteLeitura ? sistema : &sMotivoSemPermissao;
    case SQLITE_CANTOPEN:
        // Once the file is open: a file beside it (its journal) that could
        // not be made.
        return sistema == &sMotivoSemPermissao ? &sMotivoPastaSemPermissao : sistema;
    case SQLITE_IOERR:
    case SQLITE_PERM:
        return sistema != nullptr ? sistema : &sMotivoErroDisco;
    default:
        return nullptr;
    }
}

// What every connection to a register, or to a file offered as one, allows:
// SQLite's defensive mode (no statement may write the schema by hand or
// otherwise corrupt the file on purpose), and no function with side effects
// (or unknown to be safe) run from the file's own schema, its triggers and
// views, whatever a file says.
void Endurecer(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

// Copies the main database of `origem` over that of `destino` in one
// transaction. SQLITE_OK or the failure's code (in destino's or origem's state).
int CopiarBanco(sqlite3* origem, sqlite3* destino) {
    sqlite3_backup* copia = sqlite3_backup_init(destino, "main", origem, "main");
    if (copia == nullptr) {
        return sqlite3_extended_errcode(destino);
    }
    const int passo = sqlite3_backup_step(copia, -1);
    const int fim = sqlite3_backup_finish(copia);
    return passo == SQLITE_DONE ? fim : passo;
}

// PRAGMA integrity_check of a raw connection: whether it answers "ok".
bool Integro(TSqliteBruto& banco) {
    const std::optional<std::string> resultado = banco.Valor("PRAGMA integrity_check(1)");
    return resultado && *resultado == "ok";
}

// Runs statements without parameters; SQLITE_OK or the failure's code.
int ExecutarBruto(sqlite3* db, std::string_view sql) {
    return sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr);
}

// The integer answered by a statement without parameters; none on failure.
std::optional<int64_t> InteiroBruto(sqlite3* db, const char* sql) {
    sqlite3_stmt* comando = nullptr;
    std::optional<int64_t> valor;
    if (sqlite3_prepare_v2(db, sql, -1, &comando, nullptr) == SQLITE_OK &&
        sqlite3_step(comando) == SQLITE_ROW) {
        valor = sqlite3_column_int64(comando, 0);
    }
    sqlite3_finalize(comando);
    return valor;
}

// The file beside the register whose lock tells the copies of the program
// that have it open (uTravaArquivo.h).
std::string CaminhoTrava(const std::string& registro) {
    return registro + "-trava";
}

ERegistro Erro(const TRecursoTexto& passo, const std::string& caminho, const TFalha& falha) {
    return ERegistro(
        MensagemRegistro(passo, caminho, MotivoSqlite(falha.Codigo, falha.ErroSistema)));
}

void Executar(TConexaoSqlite& conexao, const TRecursoTexto& passo, const QString& sql) {
    TComando(conexao, passo, sql).Executar();
}

} // namespace RegistroSqlite

namespace {

// SQLite's handle under a Qt connection; nullptr before it opens.
sqlite3* Manipulador(const QSqlDatabase& db) {
    const QVariant manipulador = db.driver()->handle();
    if (!manipulador.isValid() || qstrcmp(manipulador.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(manipulador.constData());
}

// What the file says it is.
struct TIdentidade {
    int64_t Aplicacao = 0;
    int64_t Versao = 0;
    int64_t Objetos = 0; // tables, indexes and the like
};

TIdentidade Identidade(TConexaoSqlite& conexao, const TRecursoTexto& passo) {
    TIdentidade identidade;
    identidade.Aplicacao =
        TComando(conexao, passo, QStringLiteral("PRAGMA application_id")).Unico().toLongLong();
    identidade.Versao =
        TComando(conexao, passo, QStringLiteral("PRAGMA user_version")).Unico().toLongLong();
    identidade.Objetos =
        TComando(conexao, passo, QStringLiteral("SELECT count(*) FROM sqlite_schema"))
            .Unico()
            .toLongLong();
    return identidade;
}

bool Vazio(const TIdentidade& identidade) {
    return identidade.Aplicacao == 0 && identidade.Versao == 0 && identidade.Objetos == 0;
}

// Brings the register from its version up to this program's, one version per
// transaction. The version is read again inside each transaction, so two
// copies that open an old register at once migrate it once.
void Migrar(TConexaoSqlite& conexao) {
    if (const int codigo = MigrarBanco(conexao.Sqlite, VersaoRegistro); codigo != SQLITE_OK) {
        throw Erro(sErroGravarRegistro, conexao.Caminho,
                   {codigo, sqlite3_system_errno(conexao.Sqlite)});
    }
}

} // namespace

TRegistroSqlite::TRegistroSqlite(std::string caminho) : caminho_(std::move(caminho)) {}

TRegistroSqlite::~TRegistroSqlite() = default;

TConexaoSqlite* TRegistroSqlite::Conectar(bool paraGravar) {
    if (aguardando_) {
        // Asked from the window's events while an operation waits: SQLite's
        // connection is not to be used from its own busy handler.
        throw ERegistroOcupado(MensagemRegistro(sErroLerRegistro, caminho_, &sMotivoEmUso));
    }
    if (conexao_) {
        if (conexao_->Presenca->Aberta() && !conexao_->Presenca->Obtida()) {
            // Taken when a restore held it: taken again now it is done.
            conexao_->Presenca = std::make_unique<TTravaArquivo>(
                conexao_->CaminhoTrava, TTravaArquivo::TModo::Compartilhada);
        }
        if (!paraGravar || conexao_->SomenteLeitura == nullptr) {
            return conexao_.get();
        }
        // Opened to read a file that could not be written: it is looked at
        // again, as it may be writable by now.
        conexao_.reset();
    }
    const TDestinoArquivo destino = DestinoArquivo(caminho_);
    if (destino.Recusado) {
        throw ERegistro(MensagemRegistro(sErroAbrirRegistro, caminho_, destino.Motivo));
    }
    if (destino.SomenteLeitura && paraGravar) {
        throw ERegistro(MensagemRegistro(sErroGravarRegistro, caminho_, &sMotivoSomenteLeitura));
    }
    if (!destino.Existe) {
        if (!paraGravar) {
            return nullptr;
        }
        // A new file is made here, with the mode the process gives its files
        // (as the settings file), and never over one that appeared meanwhile.
        if (const TCriacaoArquivo novo = CriarArquivoVazio(destino.Caminho); !novo.Criado) {
            throw ERegistro(MensagemRegistro(sErroGravarRegistro, caminho_, novo.Motivo));
        }
    }

    auto conexao = std::make_unique<TConexaoSqlite>(&aguardando_);
    conexao->Nome = QStringLiteral("quiravel-registro-%1").arg(++conexoes);
    conexao->Caminho = caminho_;
    conexao->Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao->Nome);
    conexao->Db.setDatabaseName(QString::fromStdString(destino.Caminho));
    if (destino.SomenteLeitura) {
        conexao->Db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        conexao->SomenteLeitura = &sMotivoSomenteLeitura;
    }
    // Qt closes SQLite's handle when opening fails: no reason is left to tell.
    if (!conexao->Db.open() || (conexao->Sqlite = Manipulador(conexao->Db)) == nullptr) {
        throw ERegistro(MensagemRegistro(sErroAbrirRegistro, caminho_, nullptr));
    }
    sqlite3_extended_result_codes(conexao->Sqlite, 1);
    conexao->Aguardo.Instalar(conexao->Sqlite);
    if (DefinirFuncoes(conexao->Sqlite) != SQLITE_OK) {
        throw ERegistro(MensagemRegistro(sErroAbrirRegistro, caminho_, nullptr));
    }
    Endurecer(conexao->Sqlite);
    if (conexao->SomenteLeitura == nullptr && sqlite3_db_readonly(conexao->Sqlite, "main") == 1) {
        // SQLite opened for reading a file it may not write: a disk that is
        // read-only (a USB stick's switch), or a file this user may not write.
        conexao->SomenteLeitura = QStorageInfo(QString::fromStdString(destino.Caminho)).isReadOnly()
                                      ? &sMotivoDiscoSomenteLeitura
                                      : &sMotivoSemPermissao;
    }

    // What the file is: a register of this program, of this version or an
    // older one; or an empty file (one just made) to become one. Anything
    // else is refused and left as it is.
    const TIdentidade identidade = Identidade(*conexao, sErroAbrirRegistro);
    if (Vazio(identidade)) {
        if (!paraGravar) {
            return nullptr;
        }
    } else if (identidade.Aplicacao != IdAplicacaoRegistro || identidade.Versao < 1) {
        throw ERegistro(MensagemRegistro(sErroAbrirRegistro, caminho_, &sMotivoNaoRegistro));
    } else if (identidade.Versao > VersaoRegistro) {
        throw ERegistro(MensagemRegistro(sErroAbrirRegistro, caminho_, &sMotivoVersaoNova));
    }

    // A rollback journal (DELETE), every step flushed to the disk (FULL):
    // before a transaction changes a page of the register, SQLite copies the
    // page to quiravel.db-journal and flushes the journal (with FULL, once
    // more after writing its header); the changed register is flushed before
    // the journal is deleted, and that deletion is the commit. A power cut or
    // a kill at any moment leaves the old register and a journal, which the
    // next open plays back, or the new register. The folder may be on a USB
    // stick or a network share: a write-ahead log (WAL) needs memory shared
    // by every process that opens the register (the -shm file, mapped), which
    // network file systems do not give, so the classic journal is the one
    // that is safe there.
    if (conexao->SomenteLeitura == nullptr) {
        Executar(*conexao, sErroAbrirRegistro, QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
    Executar(*conexao, sErroAbrirRegistro, QStringLiteral("PRAGMA synchronous = FULL"));
    Executar(*conexao, sErroAbrirRegistro, QStringLiteral("PRAGMA foreign_keys = ON"));
    // A cache that holds the indexes a search reads (16 MiB at most), and
    // sorts in memory.
    Executar(*conexao, sErroAbrirRegistro, QStringLiteral("PRAGMA cache_size = -16384"));
    Executar(*conexao, sErroAbrirRegistro, QStringLiteral("PRAGMA temp_store = MEMORY"));

    if (identidade.Versao < VersaoRegistro) {
        if (conexao->SomenteLeitura != nullptr) {
            throw ERegistro(
                MensagemRegistro(sErroGravarRegistro, caminho_, conexao->SomenteLeitura));
        }
        Migrar(*conexao);
    }
    // Open as a register: a restore that starts from now on knows of this
    // object (one under way has the file to itself; this lock is then taken
    // again at the next operation).
    conexao->CaminhoTrava = CaminhoTrava(destino.Caminho);
    conexao->Presenca =
        std::make_unique<TTravaArquivo>(conexao->CaminhoTrava, TTravaArquivo::TModo::Compartilhada);
    conexao_ = std::move(conexao);
    if (paraGravar && conexao_->SomenteLeitura != nullptr) {
        throw ERegistro(MensagemRegistro(sErroGravarRegistro, caminho_, conexao_->SomenteLeitura));
    }
    return conexao_.get();
}

TConexaoSqlite* TRegistroSqlite::ConectarExistenteParaGravar() {
    return Conectar(false) == nullptr ? nullptr : Conectar(true);
}
