#pragma once
// What every part of the SQLite register shares: the open connection
// (TConexaoSqlite), a statement and a transaction on it, SQLite's own
// handle for what Qt SQL does not offer, the waits for another copy of the
// program that holds the file, and why SQLite failed as the user reads it.

#include "platform/core/uArquivoIni.h"
#include "platform/core/uCaminho.h"
#include "platform/core/uDestinoArquivo.h"
#include "platform/core/uRelogio.h"
#include "platform/core/uTabelaEmOrdem.h"
#include "platform/core/uTravaArquivo.h"
#include "registro/uArquivoNovo.h"
#include "registro/uEsperaRegistro.h"
#include "registro/uRegistroSqlite.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace RegistroSqlite {

// A step of a wait for the file: short, so that a window painting between
// steps stays smooth.
inline constexpr std::chrono::milliseconds kPassoEspera{20};

// A connection's waits for the file while another copy of the program holds
// it: SQLite's busy handler, each wait bounded by Espera() and told to the
// relato step by step, so the window's thread paints meanwhile.
class TAguardo {
public:
    // `aguardando` (may be null) is true during each step.
    explicit TAguardo(bool* aguardando) : aguardando_(aguardando) {}
    ~TAguardo() { Terminar(); }
    TAguardo(const TAguardo&) = delete;
    TAguardo& operator=(const TAguardo&) = delete;

    void Instalar(sqlite3* db) { sqlite3_busy_handler(db, &TAguardo::Passo, this); }

    // The wait going on, if any, is over: the file was free at last.
    void Terminar() {
        if (!ativo_) {
            return;
        }
        ativo_ = false;
        if (relato_.Fim) {
            try {
                relato_.Fim();
            } catch (...) { // nothing passes through SQLite
            }
        }
    }

private:
    // SQLite's busy handler: `vezes` 0 at the first call for a lock. Nonzero
    // to try again, 0 to give up (the statement then fails with SQLITE_BUSY).
    static int Passo(void* dados, int vezes) {
        auto& aguardo = *static_cast<TAguardo*>(dados);
        const auto agora = std::chrono::steady_clock::now();
        if (vezes == 0 || !aguardo.ativo_) {
            if (!aguardo.ativo_) {
                aguardo.relato_ = RelatoEspera();
            }
            aguardo.ativo_ = true;
            aguardo.inicio_ = agora;
            aguardo.limite_ = Espera();
        }
        const auto passado =
            std::chrono::duration_cast<std::chrono::milliseconds>(agora - aguardo.inicio_);
        if (passado >= aguardo.limite_) {
            aguardo.Terminar();
            return 0;
        }
        const std::chrono::milliseconds passo = std::min(kPassoEspera, aguardo.limite_ - passado);
        if (aguardo.aguardando_ != nullptr) {
            *aguardo.aguardando_ = true;
        }
        try {
            if (aguardo.relato_.Aguardar) {
                aguardo.relato_.Aguardar(passado, aguardo.limite_, passo);
            } else {
                std::this_thread::sleep_for(passo);
            }
        } catch (...) { // nothing passes through SQLite
        }
        if (aguardo.aguardando_ != nullptr) {
            *aguardo.aguardando_ = false;
        }
        return 1;
    }

    bool* aguardando_;
    bool ativo_ = false;
    std::chrono::steady_clock::time_point inicio_;
    std::chrono::milliseconds limite_{0};
    TRelatoEsperaRegistro relato_;
};

inline const QString kDataIso = QStringLiteral("yyyy-MM-dd");
inline const QString kMomentoIso = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// "2026-12-14"; none when NULL (or not a date).
std::optional<QDate> LerData(const QVariant& valor);
// "2026-12-14T09:30:00", local time.
QDateTime LerMomento(const QString& texto);
QString Texto(const std::string& texto);
// Now, as the register writes a moment.
QString Agora_();

// Why SQLite failed, as the user reads it: from its extended result code and
// the system's own error code of the last file operation.
const TRecursoTexto* MotivoSqlite(int codigo, int erroSistema);

// What SQLite says of a failure: its extended result code, and the system's
// own error code of its last file operation.
struct TFalha {
    int Codigo = SQLITE_ERROR;
    int ErroSistema = 0;
};

// What every connection to a register, or to a file offered as one, allows
// (SQLite's defensive mode, no untrusted function run from the file's schema).
void Endurecer(sqlite3* db);

// A raw SQLite connection, for what Qt SQL does not offer: the backup API,
// and the files offered for restoring.
class TSqliteBruto {
public:
    TSqliteBruto(const std::string& caminho, int modo) {
        codigo_ = sqlite3_open_v2(caminho.c_str(), &db_, modo, nullptr);
        if (db_ != nullptr) {
            sqlite3_extended_result_codes(db_, 1);
            sqlite3_busy_timeout(db_, static_cast<int>(Espera().count()));
            Endurecer(db_);
        }
    }
    ~TSqliteBruto() { sqlite3_close_v2(db_); }
    TSqliteBruto(const TSqliteBruto&) = delete;
    TSqliteBruto& operator=(const TSqliteBruto&) = delete;

    sqlite3* Db() const { return db_; }
    bool Aberto() const { return codigo_ == SQLITE_OK; }
    TFalha Falha() const {
        return {db_ != nullptr ? sqlite3_extended_errcode(db_) : codigo_,
                db_ != nullptr ? sqlite3_system_errno(db_) : 0};
    }

    // The first column of the first row of a statement without parameters;
    // nullopt on failure (Falha() says why).
    std::optional<std::string> Valor(const char* sql) {
        sqlite3_stmt* comando = nullptr;
        std::optional<std::string> valor;
        if (sqlite3_prepare_v2(db_, sql, -1, &comando, nullptr) == SQLITE_OK) {
            const int passo = sqlite3_step(comando);
            if (passo == SQLITE_ROW) {
                const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(comando, 0));
                valor = texto != nullptr ? texto : "";
            } else if (passo == SQLITE_DONE) {
                valor = "";
            }
        }
        sqlite3_finalize(comando);
        return valor;
    }

private:
    sqlite3* db_ = nullptr;
    int codigo_ = SQLITE_OK;
};

// Copies the main database of `origem` over that of `destino` in one
// transaction. SQLITE_OK or the failure's code (in destino's or origem's state).
int CopiarBanco(sqlite3* origem, sqlite3* destino);
// PRAGMA integrity_check of a raw connection: whether it answers "ok".
bool Integro(TSqliteBruto& banco);
// Runs statements without parameters; SQLITE_OK or the failure's code.
int ExecutarBruto(sqlite3* db, std::string_view sql);
// The integer answered by a statement without parameters; none on failure.
std::optional<int64_t> InteiroBruto(sqlite3* db, const char* sql);

// The file beside the register whose lock tells the copies of the program
// that have it open (uTravaArquivo.h).
std::string CaminhoTrava(const std::string& registro);

} // namespace RegistroSqlite

// ---------------------------------------------------------------------------
// The open register: Qt's connection, SQLite's own handle under it, the path
// as given (for messages), and why it may not be written.

// The issuers a list's text found last, in the connection's temporary
// tables (temp.achados, and temp.nao_achados the others when they are the
// fewer), kept while the register does not change: a keystroke's page and
// totals find them once.
struct TEmitentesAchados {
    QString Texto;
    QString Documento;
    int64_t Versao = -1;            // the register's PRAGMA data_version when found
    int64_t Mudancas = -1;          // this connection's total_changes() then
    int64_t Quantos = 0;            // issuers found
    bool Complemento = false;       // temp.nao_achados holds those not found
    std::array<int64_t, 5> Somas{}; // the sums they keep (TSomas)
};

struct TConexaoSqlite {
    explicit TConexaoSqlite(bool* aguardando) : Aguardo(aguardando) {}

    QString Nome;
    QSqlDatabase Db;
    sqlite3* Sqlite = nullptr;
    std::string Caminho;                           // the file opened
    const TRecursoTexto* SomenteLeitura = nullptr; // why it may not be written; nullptr: it may
    RegistroSqlite::TAguardo
        Aguardo;              // its waits for the file; each ends after the call that waited
    std::string CaminhoTrava; // the lock file of the copies that have it open
    std::unique_ptr<TTravaArquivo> Presenca; // this object's shared lock of it
    TEmitentesAchados Achados;

    ~TConexaoSqlite() {
        Aguardo.Terminar();
        Db.close();
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(Nome);
    }

    RegistroSqlite::TFalha Falha() const {
        return {sqlite3_extended_errcode(Sqlite), sqlite3_system_errno(Sqlite)};
    }
};

namespace RegistroSqlite {

ERegistro Erro(const TRecursoTexto& passo, const std::string& caminho, const TFalha& falha);

// One statement: prepared once, run with its values bound; a failure throws
// ERegistro with the step's message.
class TComando {
public:
    TComando(TConexaoSqlite& conexao, const TRecursoTexto& passo, const QString& sql)
        : conexao_(conexao), passo_(passo), consulta_(conexao.Db) {
        consulta_.setForwardOnly(true);
        const bool preparada = consulta_.prepare(sql);
        conexao_.Aguardo.Terminar();
        if (!preparada) {
            Falhar();
        }
    }

    // A value; an empty text is bound as an empty text, never as NULL.
    TComando& Com(const QString& nome, const QVariant& valor) {
        if (valor.metaType() == QMetaType::fromType<QString>() && valor.toString().isNull()) {
            consulta_.bindValue(nome, QStringLiteral(""));
        } else {
            consulta_.bindValue(nome, valor);
        }
        return *this;
    }

    TComando& ComNulo(const QString& nome) {
        consulta_.bindValue(nome, QVariant(QMetaType::fromType<QString>()));
        return *this;
    }

    // A date as ISO text, NULL when blank.
    TComando& ComData(const QString& nome, const std::optional<QDate>& data) {
        return data ? Com(nome, data->toString(kDataIso)) : ComNulo(nome);
    }

    TComando& ComInteiro(const QString& nome, int64_t valor) {
        return Com(nome, QVariant::fromValue<qlonglong>(valor));
    }

    // An integer, or NULL.
    TComando& ComInteiroOuNulo(const QString& nome, bool haValor, int64_t valor) {
        return haValor ? ComInteiro(nome, valor) : ComNulo(nome);
    }

    TComando& Executar() {
        const bool executada = consulta_.exec();
        conexao_.Aguardo.Terminar();
        if (!executada) {
            Falhar();
        }
        return *this;
    }

    // The next row; false after the last.
    bool Proxima() {
        const bool proxima = consulta_.next();
        conexao_.Aguardo.Terminar();
        if (proxima) {
            return true;
        }
        if (consulta_.lastError().isValid()) {
            Falhar();
        }
        consulta_.finish();
        return false;
    }

    QVariant Valor(int coluna) const { return consulta_.value(coluna); }
    int64_t Inteiro(int coluna) const { return consulta_.value(coluna).toLongLong(); }
    std::string Texto(int coluna) const { return consulta_.value(coluna).toString().toStdString(); }

    // The single value of a statement that answers one row.
    QVariant Unico() {
        Executar();
        if (!Proxima()) {
            Falhar();
        }
        QVariant valor = Valor(0);
        consulta_.finish();
        return valor;
    }

private:
    [[noreturn]] void Falhar() {
        TFalha falha = conexao_.Falha();
        if (falha.Codigo == SQLITE_OK) {
            falha.Codigo = SQLITE_ERROR;
        }
        consulta_.finish();
        throw Erro(passo_, conexao_.Caminho, falha);
    }

    TConexaoSqlite& conexao_;
    const TRecursoTexto& passo_;
    QSqlQuery consulta_;
};

void Executar(TConexaoSqlite& conexao, const TRecursoTexto& passo, const QString& sql);

// A statement read through SQLite's own handle, for a list of many rows:
// Qt SQL makes a QVariant of every column of every row it reads, which costs
// more than the reading itself. Fails as TComando does; a wait for the file
// is told as TComando's.
class TLeituraBruta {
public:
    TLeituraBruta(TConexaoSqlite& conexao, const TRecursoTexto& passo, const QString& sql)
        : conexao_(conexao), passo_(passo) {
        const QByteArray texto = sql.toUtf8();
        const int codigo = sqlite3_prepare_v2(conexao_.Sqlite, texto.constData(),
                                              static_cast<int>(texto.size()), &comando_, nullptr);
        conexao_.Aguardo.Terminar();
        if (codigo != SQLITE_OK) {
            Falhar();
        }
    }
    ~TLeituraBruta() { sqlite3_finalize(comando_); }
    TLeituraBruta(const TLeituraBruta&) = delete;
    TLeituraBruta& operator=(const TLeituraBruta&) = delete;

    // A text bound to the parameter of that name (every parameter is one).
    TLeituraBruta& Com(const QString& nome, const QString& valor) {
        const int indice = sqlite3_bind_parameter_index(comando_, nome.toUtf8().constData());
        const QByteArray texto = valor.toUtf8();
        if (indice == 0 ||
            sqlite3_bind_text(comando_, indice, texto.constData(), static_cast<int>(texto.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            Falhar();
        }
        return *this;
    }

    // The next row (the first, the first time); false after the last.
    bool Proxima() {
        const int codigo = sqlite3_step(comando_);
        conexao_.Aguardo.Terminar();
        if (codigo == SQLITE_ROW) {
            return true;
        }
        if (codigo != SQLITE_DONE) {
            Falhar();
        }
        return false;
    }

    bool Nulo(int coluna) const { return sqlite3_column_type(comando_, coluna) == SQLITE_NULL; }
    int64_t Inteiro(int coluna) const { return sqlite3_column_int64(comando_, coluna); }
    // A text as SQLite holds it (UTF-8), valid until the next row.
    std::string_view Utf8(int coluna) const {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(comando_, coluna));
        return texto != nullptr
                   ? std::string_view(
                         texto, static_cast<std::size_t>(sqlite3_column_bytes(comando_, coluna)))
                   : std::string_view();
    }
    // A text as Qt reads it.
    QString Texto(int coluna) const {
        const void* texto = sqlite3_column_text16(comando_, coluna);
        return texto != nullptr ? QString(static_cast<const QChar*>(texto),
                                          sqlite3_column_bytes16(comando_, coluna) / 2)
                                : QString();
    }

private:
    [[noreturn]] void Falhar() {
        TFalha falha = conexao_.Falha();
        if (falha.Codigo == SQLITE_OK) {
            falha.Codigo = SQLITE_ERROR;
        }
        sqlite3_reset(comando_);
        throw Erro(passo_, conexao_.Caminho, falha);
    }

    TConexaoSqlite& conexao_;
    const TRecursoTexto& passo_;
    sqlite3_stmt* comando_ = nullptr;
};

// A write transaction, taken at once (BEGIN IMMEDIATE: another copy that
// writes makes it wait, never fail halfway), rolled back unless committed.
class TTransacao {
public:
    TTransacao(TConexaoSqlite& conexao, const TRecursoTexto& passo)
        : conexao_(conexao), passo_(passo) {
        Executar(conexao_, passo_, QStringLiteral("BEGIN IMMEDIATE"));
        aberta_ = true;
    }
    ~TTransacao() {
        if (aberta_ && sqlite3_get_autocommit(conexao_.Sqlite) == 0) {
            QSqlQuery(QStringLiteral("ROLLBACK"), conexao_.Db);
        }
    }
    TTransacao(const TTransacao&) = delete;
    TTransacao& operator=(const TTransacao&) = delete;

    void Confirmar() {
        Executar(conexao_, passo_, QStringLiteral("COMMIT"));
        aberta_ = false;
    }

private:
    TConexaoSqlite& conexao_;
    const TRecursoTexto& passo_;
    bool aberta_ = false;
};

} // namespace RegistroSqlite

namespace RegistroSqlite {

// A column a statement reads, at the place its enumerator says: a list of
// them is checked by the compiler (EmOrdem) to have each column at its place
// and none missing, so the statement and the code that reads its rows by
// place cannot drift apart. `E` ends with Quantas, the count.
template <typename E> struct TColunaSql {
    E Coluna;
    const char* Sql;
};

template <typename E, std::size_t N> constexpr bool EmOrdem(const TColunaSql<E> (&colunas)[N]) {
    return TabelaEmOrdem(colunas, E::Quantas);
}

// "a, b, c": the columns, for a SELECT.
template <typename E, std::size_t N> QString ListaColunas(const TColunaSql<E> (&colunas)[N]) {
    QString lista;
    for (const TColunaSql<E>& coluna : colunas) {
        if (!lista.isEmpty()) {
            lista += QStringLiteral(", ");
        }
        lista += QString::fromUtf8(coluna.Sql);
    }
    return lista;
}

// The place of a column in a row whose columns from `inicio` are E's.
template <typename E> int Coluna(E coluna, int inicio = 0) {
    return inicio + static_cast<int>(coluna);
}

} // namespace RegistroSqlite
