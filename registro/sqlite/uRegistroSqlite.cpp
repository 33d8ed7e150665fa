#include "registro/uRegistroSqlite.h"

#include "nota/uCarne.h"
#include "nota/uLimites.h"
#include "platform/core/uArquivoIni.h"
#include "platform/core/uCaminho.h"
#include "platform/core/uDestinoArquivo.h"
#include "platform/core/uRelogio.h"
#include "platform/core/uTravaArquivo.h"
#include "registro/uArquivoNovo.h"
#include "registro/uBusca.h"
#include "textutil/uValor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The schema, one list of statements per version. A version once shipped is
// never changed: what a later version needs is a new entry, which brings a
// register of any earlier version up to it.
//
// Dates are ISO text ("2026-12-14", NULL when the note left them blank), the
// moment of printing local time ("2026-12-14T09:30:00"), amounts whole
// centavos. The *_busca columns hold the texts as the search compares them
// (uBusca.h), so that a search reads indexes and never scans the notes.

// Version 1: the notes of each accepted job, their customers, and the issuers
// as printed (one row per name and document, which the search reads).
constexpr std::string_view kVersao1[] = {
    R"(CREATE TABLE clientes (
        id INTEGER PRIMARY KEY,
        chave TEXT NOT NULL UNIQUE,  -- 'D' and the document's key, or 'N' and the name's
        nome TEXT NOT NULL,
        nome_busca TEXT NOT NULL,
        cpf_cnpj TEXT NOT NULL,
        endereco TEXT NOT NULL,
        atualizado_em TEXT NOT NULL
    ))",
    "CREATE INDEX clientes_nome_busca ON clientes (nome_busca)",
    // Each issuer as printed, once: what the search reads (5,000 rows where
    // the notes are 100,000), with the count and the sum of its notes, which
    // the trigger below keeps, so the totals of a search add issuers, not notes.
    R"(CREATE TABLE emitentes (
        id INTEGER PRIMARY KEY,
        nome_busca TEXT NOT NULL,
        documento_chave TEXT NOT NULL,
        notas INTEGER NOT NULL DEFAULT 0,
        centavos INTEGER NOT NULL DEFAULT 0,
        UNIQUE (nome_busca, documento_chave)
    ))",
    R"(CREATE TABLE trabalhos (
        id INTEGER PRIMARY KEY,
        impresso_em TEXT NOT NULL,
        impressora TEXT NOT NULL
    ))",
    R"(CREATE TABLE notas (
        id INTEGER PRIMARY KEY,
        trabalho_id INTEGER NOT NULL REFERENCES trabalhos (id),
        cliente_id INTEGER REFERENCES clientes (id),
        emitente_id INTEGER NOT NULL REFERENCES emitentes (id),
        numero TEXT NOT NULL,
        numero_busca TEXT NOT NULL,
        emissao TEXT CHECK (emissao IS NULL OR date(emissao) = emissao),
        vencimento TEXT CHECK (vencimento IS NULL OR date(vencimento) = vencimento),
        centavos INTEGER NOT NULL CHECK (centavos >= 0),
        extenso TEXT NOT NULL,
        credor_nome TEXT NOT NULL,
        credor_cpf_cnpj TEXT NOT NULL,
        praca TEXT NOT NULL,
        emitente_nome TEXT NOT NULL,
        emitente_cpf_cnpj TEXT NOT NULL,
        emitente_endereco TEXT NOT NULL,
        parcela INTEGER,
        parcelas INTEGER,
        CHECK ((parcela IS NULL) = (parcelas IS NULL)),
        CHECK (parcela IS NULL OR parcela BETWEEN 1 AND parcelas)
    ))",
    R"(CREATE TRIGGER notas_somam_no_emitente AFTER INSERT ON notas BEGIN
        UPDATE emitentes SET notas = notas + 1, centavos = centavos + NEW.centavos
            WHERE id = NEW.emitente_id;
    END)",
    // The list's own order (the newest job first, a job's notes as printed),
    // with what its filters read, so the first page of a long list is read
    // from this index alone and stops once full.
    "CREATE INDEX notas_lista ON notas (trabalho_id DESC, id, emitente_id, numero_busca, "
    "vencimento)",
    // The notes of the issuers a search finds, with every column a list is
    // sorted by; a new job's notes go in at the end of their issuer's.
    R"(CREATE INDEX notas_emitente ON notas (emitente_id, trabalho_id, vencimento, centavos,
        numero_busca, emissao))",
    // The numbers a search starts with.
    "CREATE INDEX notas_numero ON notas (numero_busca, emitente_id, vencimento, centavos)",
    // The notes not yet due (the few, next to the overdue many), for the totals.
    "CREATE INDEX notas_vencimento ON notas (vencimento, emitente_id, numero_busca, centavos)",
    "CREATE INDEX notas_cliente ON notas (cliente_id)",
};

// Version 2: second copies, each a print job of its own against the note.
constexpr std::string_view kVersao2[] = {
    R"(CREATE TABLE segundas_vias (
        id INTEGER PRIMARY KEY,
        nota_id INTEGER NOT NULL REFERENCES notas (id),
        trabalho_id INTEGER NOT NULL REFERENCES trabalhos (id)
    ))",
    "CREATE INDEX segundas_vias_nota ON segundas_vias (nota_id)",
    "CREATE INDEX segundas_vias_trabalho ON segundas_vias (trabalho_id)",
};

// Version 3: payments and their reversals. A note keeps what it has paid
// (pago: the sum of its payments not reversed), which triggers keep from the
// payments and reversals; the issuers, and now the customers too, keep the
// sums of their notes' amounts and payments and the count and amount of
// their notes paid off, so that the totals of a list and what each customer
// owes add issuers and customers, not notes. The indexes a list reads hold
// pago, to filter and sort by situation and balance from them alone.
constexpr std::string_view kVersao3[] = {
    "ALTER TABLE notas ADD COLUMN pago INTEGER NOT NULL DEFAULT 0 "
    "CHECK (pago BETWEEN 0 AND centavos)",
    R"(CREATE TABLE pagamentos (
        id INTEGER PRIMARY KEY,
        nota_id INTEGER NOT NULL REFERENCES notas (id),
        data TEXT NOT NULL CHECK (date(data) = data),
        centavos INTEGER NOT NULL CHECK (centavos > 0),
        observacao TEXT NOT NULL,
        registrado_em TEXT NOT NULL,
        saldo_apos INTEGER NOT NULL CHECK (saldo_apos >= 0)  -- the note's, as the receipt says
    ))",
    "CREATE INDEX pagamentos_nota ON pagamentos (nota_id)",
    "CREATE INDEX pagamentos_data ON pagamentos (data)",
    R"(CREATE TABLE estornos (
        id INTEGER PRIMARY KEY,
        pagamento_id INTEGER NOT NULL UNIQUE REFERENCES pagamentos (id),
        motivo TEXT NOT NULL CHECK (trim(motivo) <> ''),
        estornado_em TEXT NOT NULL
    ))",
    // A payment and its reversal are kept as recorded.
    R"(CREATE TRIGGER pagamentos_nao_mudam BEFORE UPDATE ON pagamentos BEGIN
        SELECT RAISE(ABORT, 'a payment is never changed');
    END)",
    R"(CREATE TRIGGER pagamentos_nao_saem BEFORE DELETE ON pagamentos BEGIN
        SELECT RAISE(ABORT, 'a payment is never deleted');
    END)",
    R"(CREATE TRIGGER estornos_nao_mudam BEFORE UPDATE ON estornos BEGIN
        SELECT RAISE(ABORT, 'a reversal is never changed');
    END)",
    R"(CREATE TRIGGER estornos_nao_saem BEFORE DELETE ON estornos BEGIN
        SELECT RAISE(ABORT, 'a reversal is never deleted');
    END)",
    // What the sums below add is fixed once a note is recorded.
    R"(CREATE TRIGGER notas_nao_mudam BEFORE UPDATE OF centavos, emitente_id, cliente_id
        ON notas BEGIN
        SELECT RAISE(ABORT, 'a note''s amount and people are never changed');
    END)",
    R"(CREATE TRIGGER pagamentos_somam AFTER INSERT ON pagamentos BEGIN
        UPDATE notas SET pago = pago + NEW.centavos WHERE id = NEW.nota_id;
    END)",
    R"(CREATE TRIGGER estornos_descontam AFTER INSERT ON estornos BEGIN
        UPDATE notas SET pago = pago - p.centavos FROM pagamentos p
            WHERE p.id = NEW.pagamento_id AND notas.id = p.nota_id;
    END)",
    // The sums of the issuers and customers.
    "ALTER TABLE emitentes ADD COLUMN pago INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE emitentes ADD COLUMN pagas INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE emitentes ADD COLUMN centavos_pagas INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE clientes ADD COLUMN notas INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE clientes ADD COLUMN centavos INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE clientes ADD COLUMN pago INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE clientes ADD COLUMN pagas INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE clientes ADD COLUMN centavos_pagas INTEGER NOT NULL DEFAULT 0",
    R"(UPDATE emitentes SET (pago, pagas, centavos_pagas) = (
        SELECT coalesce(sum(n.pago), 0), count(*) FILTER (WHERE n.pago >= n.centavos),
               coalesce(sum(n.centavos) FILTER (WHERE n.pago >= n.centavos), 0)
            FROM notas n WHERE n.emitente_id = emitentes.id))",
    R"(UPDATE clientes SET (notas, centavos, pago, pagas, centavos_pagas) = (
        SELECT count(*), coalesce(sum(n.centavos), 0), coalesce(sum(n.pago), 0),
               count(*) FILTER (WHERE n.pago >= n.centavos),
               coalesce(sum(n.centavos) FILTER (WHERE n.pago >= n.centavos), 0)
            FROM notas n WHERE n.cliente_id = clientes.id))",
    "DROP TRIGGER notas_somam_no_emitente",
    R"(CREATE TRIGGER notas_somam AFTER INSERT ON notas BEGIN
        UPDATE emitentes SET notas = notas + 1, centavos = centavos + NEW.centavos,
            pago = pago + NEW.pago, pagas = pagas + (NEW.pago >= NEW.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
            WHERE id = NEW.emitente_id;
        UPDATE clientes SET notas = notas + 1, centavos = centavos + NEW.centavos,
            pago = pago + NEW.pago, pagas = pagas + (NEW.pago >= NEW.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
            WHERE id = NEW.cliente_id;
    END)",
    R"(CREATE TRIGGER notas_pagas_somam AFTER UPDATE OF pago ON notas BEGIN
        UPDATE emitentes SET pago = pago + NEW.pago - OLD.pago,
            pagas = pagas + (NEW.pago >= NEW.centavos) - (OLD.pago >= OLD.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
                - iif(OLD.pago >= OLD.centavos, OLD.centavos, 0)
            WHERE id = NEW.emitente_id;
        UPDATE clientes SET pago = pago + NEW.pago - OLD.pago,
            pagas = pagas + (NEW.pago >= NEW.centavos) - (OLD.pago >= OLD.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
                - iif(OLD.pago >= OLD.centavos, OLD.centavos, 0)
            WHERE id = NEW.cliente_id;
    END)",
    // The list's indexes again, each with pago.
    "DROP INDEX notas_lista",
    "CREATE INDEX notas_lista ON notas (trabalho_id DESC, id, emitente_id, numero_busca, "
    "vencimento, centavos, pago)",
    "DROP INDEX notas_emitente",
    R"(CREATE INDEX notas_emitente ON notas (emitente_id, trabalho_id, vencimento, centavos,
        numero_busca, emissao, pago))",
    "DROP INDEX notas_numero",
    "CREATE INDEX notas_numero ON notas (numero_busca, emitente_id, vencimento, centavos, pago)",
    // The notes not yet due, for the totals and what each customer owes.
    "DROP INDEX notas_vencimento",
    "CREATE INDEX notas_vencimento ON notas (vencimento, emitente_id, numero_busca, centavos, "
    "pago, cliente_id)",
};

// Version 4: a job's own key, given when it printed, so that a job handed
// over again (one kept aside while the register could not be written, and
// recorded later) is recorded once. Jobs recorded before have none.
constexpr std::string_view kVersao4[] = {
    "ALTER TABLE trabalhos ADD COLUMN chave TEXT",
    "CREATE UNIQUE INDEX trabalhos_chave ON trabalhos (chave)",
};

// Version 5: a note's id and a payment's (its receipt's number) are never
// handed out twice, not even after the newest ones are gone (AUTOINCREMENT:
// SQLite keeps the highest ever given in sqlite_sequence, which a restore
// carries over). SQLite cannot add AUTOINCREMENT to a table, so both tables
// are made again as they were, with it, and their rows moved over; the
// indexes and triggers on them, and those that name them, are made again as
// version 3 left them. Migrar runs this with the foreign keys off, as
// SQLite's way of remaking a table asks, and checks them before committing.
constexpr std::string_view kVersao5[] = {
    "DROP TRIGGER pagamentos_somam",
    "DROP TRIGGER estornos_descontam",
    R"(CREATE TABLE notas_nova (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        trabalho_id INTEGER NOT NULL REFERENCES trabalhos (id),
        cliente_id INTEGER REFERENCES clientes (id),
        emitente_id INTEGER NOT NULL REFERENCES emitentes (id),
        numero TEXT NOT NULL,
        numero_busca TEXT NOT NULL,
        emissao TEXT CHECK (emissao IS NULL OR date(emissao) = emissao),
        vencimento TEXT CHECK (vencimento IS NULL OR date(vencimento) = vencimento),
        centavos INTEGER NOT NULL CHECK (centavos >= 0),
        extenso TEXT NOT NULL,
        credor_nome TEXT NOT NULL,
        credor_cpf_cnpj TEXT NOT NULL,
        praca TEXT NOT NULL,
        emitente_nome TEXT NOT NULL,
        emitente_cpf_cnpj TEXT NOT NULL,
        emitente_endereco TEXT NOT NULL,
        parcela INTEGER,
        parcelas INTEGER,
        pago INTEGER NOT NULL DEFAULT 0 CHECK (pago BETWEEN 0 AND centavos),
        CHECK ((parcela IS NULL) = (parcelas IS NULL)),
        CHECK (parcela IS NULL OR parcela BETWEEN 1 AND parcelas)
    ))",
    "INSERT INTO notas_nova SELECT * FROM notas",
    "DROP TABLE notas",
    "ALTER TABLE notas_nova RENAME TO notas",
    "CREATE INDEX notas_lista ON notas (trabalho_id DESC, id, emitente_id, numero_busca, "
    "vencimento, centavos, pago)",
    R"(CREATE INDEX notas_emitente ON notas (emitente_id, trabalho_id, vencimento, centavos,
        numero_busca, emissao, pago))",
    "CREATE INDEX notas_numero ON notas (numero_busca, emitente_id, vencimento, centavos, pago)",
    "CREATE INDEX notas_vencimento ON notas (vencimento, emitente_id, numero_busca, centavos, "
    "pago, cliente_id)",
    "CREATE INDEX notas_cliente ON notas (cliente_id)",
    R"(CREATE TRIGGER notas_nao_mudam BEFORE UPDATE OF centavos, emitente_id, cliente_id
        ON notas BEGIN
        SELECT RAISE(ABORT, 'a note''s amount and people are never changed');
    END)",
    R"(CREATE TRIGGER notas_somam AFTER INSERT ON notas BEGIN
        UPDATE emitentes SET notas = notas + 1, centavos = centavos + NEW.centavos,
            pago = pago + NEW.pago, pagas = pagas + (NEW.pago >= NEW.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
            WHERE id = NEW.emitente_id;
        UPDATE clientes SET notas = notas + 1, centavos = centavos + NEW.centavos,
            pago = pago + NEW.pago, pagas = pagas + (NEW.pago >= NEW.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
            WHERE id = NEW.cliente_id;
    END)",
    R"(CREATE TRIGGER notas_pagas_somam AFTER UPDATE OF pago ON notas BEGIN
        UPDATE emitentes SET pago = pago + NEW.pago - OLD.pago,
            pagas = pagas + (NEW.pago >= NEW.centavos) - (OLD.pago >= OLD.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
                - iif(OLD.pago >= OLD.centavos, OLD.centavos, 0)
            WHERE id = NEW.emitente_id;
        UPDATE clientes SET pago = pago + NEW.pago - OLD.pago,
            pagas = pagas + (NEW.pago >= NEW.centavos) - (OLD.pago >= OLD.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
                - iif(OLD.pago >= OLD.centavos, OLD.centavos, 0)
            WHERE id = NEW.cliente_id;
    END)",
    R"(CREATE TABLE pagamentos_novos (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        nota_id INTEGER NOT NULL REFERENCES notas (id),
        data TEXT NOT NULL CHECK (date(data) = data),
        centavos INTEGER NOT NULL CHECK (centavos > 0),
        observacao TEXT NOT NULL,
        registrado_em TEXT NOT NULL,
        saldo_apos INTEGER NOT NULL CHECK (saldo_apos >= 0)  -- the note's, as the receipt says
    ))",
    "INSERT INTO pagamentos_novos SELECT * FROM pagamentos",
    "DROP TABLE pagamentos",
    "ALTER TABLE pagamentos_novos RENAME TO pagamentos",
    "CREATE INDEX pagamentos_nota ON pagamentos (nota_id)",
    "CREATE INDEX pagamentos_data ON pagamentos (data)",
    R"(CREATE TRIGGER pagamentos_nao_mudam BEFORE UPDATE ON pagamentos BEGIN
        SELECT RAISE(ABORT, 'a payment is never changed');
    END)",
    R"(CREATE TRIGGER pagamentos_nao_saem BEFORE DELETE ON pagamentos BEGIN
        SELECT RAISE(ABORT, 'a payment is never deleted');
    END)",
    R"(CREATE TRIGGER pagamentos_somam AFTER INSERT ON pagamentos BEGIN
        UPDATE notas SET pago = pago + NEW.centavos WHERE id = NEW.nota_id;
    END)",
    R"(CREATE TRIGGER estornos_descontam AFTER INSERT ON estornos BEGIN
        UPDATE notas SET pago = pago - p.centavos FROM pagamentos p
            WHERE p.id = NEW.pagamento_id AND notas.id = p.nota_id;
    END)",
};

constexpr std::span<const std::string_view> kMigracoes[] = {kVersao1, kVersao2, kVersao3, kVersao4,
                                                            kVersao5};
static_assert(std::size(kMigracoes) == VersaoRegistro);

// ---------------------------------------------------------------------------

std::mutex guardaGanchos;
std::chrono::milliseconds esperaRegistro{5000};
TRelatoEsperaRegistro relatoEspera;
TEntreLinhas entreLinhas;

std::chrono::milliseconds Espera() {
    const std::lock_guard trava(guardaGanchos);
    return esperaRegistro;
}

TRelatoEsperaRegistro RelatoEspera() {
    const std::lock_guard trava(guardaGanchos);
    return relatoEspera;
}

// A step of a wait for the file: short, so that a window painting between
// steps stays smooth.
constexpr std::chrono::milliseconds kPassoEspera{20};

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

void EntreLinhas(int linhas) {
    TEntreLinhas gancho;
    {
        const std::lock_guard trava(guardaGanchos);
        gancho = entreLinhas;
    }
    if (gancho) {
        gancho(linhas);
    }
}

std::atomic<int> conexoes{0};

const QString kDataIso = QStringLiteral("yyyy-MM-dd");
const QString kMomentoIso = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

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

// What SQLite says of a failure: its extended result code, and the system's
// own error code of its last file operation.
struct TFalha {
    int Codigo = SQLITE_ERROR;
    int ErroSistema = 0;
};

// What every connection to a register, or to a file offered as one, allows:
// SQLite's defensive mode (no statement may write the schema by hand or
// otherwise corrupt the file on purpose), and no function with side effects
// (or unknown to be safe) run from the file's own schema, its triggers and
// views, whatever a file says.
void Endurecer(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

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

// Brings the database from its version up to `alvo`, one version per
// transaction, with the foreign keys off (a version may make a table again,
// which SQLite's way asks for) and checked whole before each commit.
// SQLITE_OK or the failure's code; a failed version leaves the database as
// the one before it left it.
int MigrarBanco(sqlite3* db, int alvo) {
    const std::optional<int64_t> chaves = InteiroBruto(db, "PRAGMA foreign_keys");
    ExecutarBruto(db, "PRAGMA foreign_keys = OFF");
    int codigo = SQLITE_OK;
    for (;;) {
        codigo = ExecutarBruto(db, "BEGIN IMMEDIATE");
        if (codigo != SQLITE_OK) {
            break;
        }
        const std::optional<int64_t> versao = InteiroBruto(db, "PRAGMA user_version");
        if (!versao) {
            codigo = sqlite3_extended_errcode(db);
            break;
        }
        if (*versao >= alvo || *versao < 0) {
            codigo = ExecutarBruto(db, "COMMIT");
            break;
        }
        for (const std::string_view sql : kMigracoes[*versao]) {
            if ((codigo = ExecutarBruto(db, sql)) != SQLITE_OK) {
                break;
            }
        }
        if (codigo == SQLITE_OK && InteiroBruto(db, "PRAGMA foreign_key_check")) {
            codigo = SQLITE_CONSTRAINT_FOREIGNKEY;
        }
        if (codigo == SQLITE_OK) {
            codigo = ExecutarBruto(db, "PRAGMA user_version = " + std::to_string(*versao + 1) +
                                           "; PRAGMA application_id = " +
                                           std::to_string(IdAplicacaoRegistro) + "; COMMIT");
        }
        if (codigo != SQLITE_OK) {
            break;
        }
    }
    if (sqlite3_get_autocommit(db) == 0) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (chaves.value_or(0) != 0) {
        ExecutarBruto(db, "PRAGMA foreign_keys = ON");
    }
    return codigo;
}

// SQLite's handle under a Qt connection; nullptr before it opens.
sqlite3* Manipulador(const QSqlDatabase& db) {
    const QVariant manipulador = db.driver()->handle();
    if (!manipulador.isValid() || qstrcmp(manipulador.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(manipulador.constData());
}

// The SQL function ordem_numero(numero): ChaveOrdemNumero of the text, by
// which the list sorts numbers. Only statements of the program call it (not
// a trigger or a view of the file).
void OrdemNumero(sqlite3_context* contexto, int, sqlite3_value** valores) {
    const unsigned char* texto = sqlite3_value_text(valores[0]);
    if (texto == nullptr) {
        sqlite3_result_null(contexto);
        return;
    }
    try {
        const std::string chave = ChaveOrdemNumero(
            std::string_view(reinterpret_cast<const char*>(texto),
                             static_cast<std::size_t>(sqlite3_value_bytes(valores[0]))));
        sqlite3_result_text64(contexto, chave.data(), chave.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } catch (...) { // nothing passes through SQLite
        sqlite3_result_error_nomem(contexto);
    }
}

// The file beside the register whose lock tells the copies of the program
// that have it open (uTravaArquivo.h).
std::string CaminhoTrava(const std::string& registro) {
    return registro + "-trava";
}

} // namespace

std::chrono::milliseconds DefinirEsperaRegistro(std::chrono::milliseconds espera) {
    const std::lock_guard trava(guardaGanchos);
    return std::exchange(esperaRegistro, espera);
}

TRelatoEsperaRegistro DefinirRelatoEsperaRegistro(TRelatoEsperaRegistro relato) {
    const std::lock_guard trava(guardaGanchos);
    return std::exchange(relatoEspera, std::move(relato));
}

TEntreLinhas DefinirEntreLinhas(TEntreLinhas gancho) {
    const std::lock_guard trava(guardaGanchos);
    return std::exchange(entreLinhas, std::move(gancho));
}

// ---------------------------------------------------------------------------
// The open register: Qt's connection, SQLite's own handle under it, the path
// as given (for messages), and why it may not be written.

struct TConexaoSqlite {
    explicit TConexaoSqlite(bool* aguardando) : Aguardo(aguardando) {}

    QString Nome;
    QSqlDatabase Db;
    sqlite3* Sqlite = nullptr;
    std::string Caminho;                           // the file opened
    const TRecursoTexto* SomenteLeitura = nullptr; // why it may not be written; nullptr: it may
    TAguardo Aguardo;         // its waits for the file; each ends after the call that waited
    std::string CaminhoTrava; // the lock file of the copies that have it open
    std::unique_ptr<TTravaArquivo> Presenca; // this object's shared lock of it

    ~TConexaoSqlite() {
        Aguardo.Terminar();
        Db.close();
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(Nome);
    }

    TFalha Falha() const {
        return {sqlite3_extended_errcode(Sqlite), sqlite3_system_errno(Sqlite)};
    }
};

namespace {

ERegistro Erro(const TRecursoTexto& passo, const std::string& caminho, const TFalha& falha) {
    return ERegistro(
        MensagemRegistro(passo, caminho, MotivoSqlite(falha.Codigo, falha.ErroSistema)));
}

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

void Executar(TConexaoSqlite& conexao, const TRecursoTexto& passo, const QString& sql) {
    TComando(conexao, passo, sql).Executar();
}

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
    if (sqlite3_create_function_v2(conexao->Sqlite, "ordem_numero", 1,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                   &OrdemNumero, nullptr, nullptr, nullptr) != SQLITE_OK) {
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

// ---------------------------------------------------------------------------
// Recording.

namespace {

QString Agora_() {
    return Agora().toString(kMomentoIso);
}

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
            "emissao, vencimento, centavos, extenso, credor_nome, credor_cpf_cnpj, praca, "
            "emitente_nome, emitente_cpf_cnpj, emitente_endereco, parcela, parcelas) "
            "VALUES (:trabalho, :cliente, :emitente, :numero, :numero_busca, :emissao, "
            ":vencimento, :centavos, :extenso, :credor_nome, :credor_cpf_cnpj, :praca, "
            ":emitente_nome, :emitente_cpf_cnpj, :emitente_endereco, :parcela, :parcelas) "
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
        insercao.ComInteiro(QStringLiteral(":trabalho"), idTrabalho)
            .ComInteiroOuNulo(QStringLiteral(":cliente"), cliente.has_value(), cliente.value_or(0))
            .ComInteiro(QStringLiteral(":emitente"), pessoa->second.second)
            .Com(QStringLiteral(":numero"), Texto(nota.Numero))
            .Com(QStringLiteral(":numero_busca"), TextoBusca(nota.Numero))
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
            .ComInteiroOuNulo(QStringLiteral(":parcelas"), deCarne, impressa.Parcelas);
        ids.push_back(insercao.Unico().toLongLong());
        EntreLinhas(static_cast<int>(i + 1));
    }
    transacao.Confirmar();
    return ids;
}

namespace {

// The message of a write on a note that is no longer the one shown.
std::string TextoNotaMudou(const TNotaMostrada& mostrada) {
    return sNotaMudou.TextoQt()
        .arg(QString::fromStdString(mostrada.Numero), QString::fromStdString(mostrada.EmitenteNome),
             QString::fromStdString(TextoCentavos(mostrada.Centavos)))
        .toStdString();
}

} // namespace

void TRegistroSqlite::RegistrarSegundaVia(int64_t nota, const std::string& impressora,
                                          const std::optional<TNotaMostrada>& mostrada) {
    const auto inexistente = [&] {
        return ERegistro(MensagemRegistro(sErroGravarRegistro, caminho_, &sMotivoNotaInexistente));
    };
    if (Conectar(false) == nullptr) {
        throw inexistente();
    }
    TConexaoSqlite& conexao = *Conectar(true);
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

namespace {

// The columns of a note, in the order LerNota reads them.
const QString kColunasNota = QStringLiteral(
    "n.id, n.numero, n.emissao, n.vencimento, n.centavos, n.extenso, n.credor_nome, "
    "n.credor_cpf_cnpj, n.praca, n.emitente_nome, n.emitente_cpf_cnpj, n.emitente_endereco, "
    "n.parcela, n.parcelas, t.impresso_em, t.impressora, "
    "(SELECT count(*) FROM segundas_vias v WHERE v.nota_id = n.id), n.pago");

// A note from the columns kColunasNota, from the column `inicio` on.
TNotaRegistrada LerNota(const TComando& linha, int inicio = 0) {
    const auto texto = [&](int coluna) {
        return linha.Texto(inicio + coluna);
    };
    const auto inteiro = [&](int coluna) {
        return linha.Inteiro(inicio + coluna);
    };
    TNotaRegistrada nota;
    nota.Id = inteiro(0);
    TDadosNota& d = nota.Dados;
    d.Numero = texto(1);
    d.DataEmissao = LerData(linha.Valor(inicio + 2));
    d.DataVencimento = LerData(linha.Valor(inicio + 3));
    d.Centavos = inteiro(4);
    nota.ValorExtenso = texto(5);
    d.CredorNome = texto(6);
    d.CredorCpfCnpj = texto(7);
    d.PracaPagamento = texto(8);
    d.EmitenteNome = texto(9);
    d.EmitenteCpfCnpj = texto(10);
    d.EmitenteEndereco = texto(11);
    nota.Parcela = static_cast<int>(inteiro(12));
    nota.Parcelas = static_cast<int>(inteiro(13));
    nota.ImpressaEm = LerMomento(linha.Valor(inicio + 14).toString());
    nota.Impressora = texto(15);
    nota.SegundasVias = static_cast<int>(inteiro(16));
    nota.Pago = inteiro(17);
    return nota;
}

// A filter as SQL: the conditions on the notes (alias n) and on the issuers
// (alias e), the order, and the values to bind. No text of the user's ever
// becomes SQL: it is bound.
struct TFiltroSql {
    bool ComTexto = false;
    QString Emitentes; // the issuers the text finds (e), when ComTexto
    QString Texto;     // the notes the text finds (n): their issuer's or their number
    QString Situacao;  // the situation's condition on n ("1": every note)
    QString Ordem;
    bool OrdemPorEmitente = false;  // the order reads e
    bool OrdemDaLista = false;      // the list's own order (notas_lista)
    bool OrdemDoVencimento = false; // the due dates' order, of notes that have one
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

// The columns of the note n that its situation reads.
const TColunasSituacao kNota = ColunasSituacao(QStringLiteral("n."));

bool TemDigito(const std::string& texto) {
    return std::any_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TFiltroSql FiltroSql(const TFiltroNotas& filtro, const QDate& hoje) {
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
        sql.Emitentes =
            QStringLiteral("(instr(e.nome_busca, :texto) > 0"
                           " OR (:documento <> '' AND instr(e.documento_chave, :documento) > 0))");
        sql.Texto = QStringLiteral("(n.emitente_id IN (SELECT e.id FROM emitentes e WHERE ") +
                    sql.Emitentes +
                    QStringLiteral(") OR (n.numero_busca >= :texto AND n.numero_busca < :fim))");
        sql.Valores.emplace_back(QStringLiteral(":texto"), texto);
        sql.Valores.emplace_back(QStringLiteral(":documento"), documento);
        sql.Valores.emplace_back(QStringLiteral(":fim"), FimPrefixo(texto));
    }
    sql.Situacao = SqlSituacao::DoFiltro(filtro.Situacao, kNota);
    const QString sentido = filtro.Decrescente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    switch (filtro.Ordem) {
    case TColunaNotas::Impressao:
        // A job's notes in their print order (a carnê from 1/N), either way.
        sql.Ordem = QStringLiteral("n.trabalho_id") + sentido;
        sql.OrdemDaLista = true;
        break;
    case TColunaNotas::Numero:
        // Numbers and a carnê's "-k/N" by their values; equal values (with
        // and without leading zeros) by their text.
        sql.Ordem = QStringLiteral("ordem_numero(n.numero_busca)") + sentido +
                    QStringLiteral(", n.numero_busca") + sentido;
        break;
    case TColunaNotas::Emitente:
        sql.Ordem = QStringLiteral("e.nome_busca") + sentido;
        sql.OrdemPorEmitente = true;
        break;
    case TColunaNotas::CpfCnpj:
        sql.Ordem = QStringLiteral("e.documento_chave") + sentido;
        sql.OrdemPorEmitente = true;
        break;
    case TColunaNotas::Emissao:
        // A blank date after every date, either way.
        sql.Ordem = QStringLiteral("n.emissao IS NULL, n.emissao") + sentido;
        break;
    case TColunaNotas::Vencimento:
        // The overdue have a due date: along the due dates' index.
        sql.Ordem = filtro.Situacao == TFiltroSituacao::Vencidas
                        ? QStringLiteral("n.vencimento") + sentido
                        : QStringLiteral("n.vencimento IS NULL, n.vencimento") + sentido;
        sql.OrdemDoVencimento = filtro.Situacao == TFiltroSituacao::Vencidas;
        break;
    case TColunaNotas::Valor:
        sql.Ordem = QStringLiteral("n.centavos") + sentido;
        break;
    case TColunaNotas::Situacao:
        sql.Ordem = SqlSituacao::Ordem(kNota) + sentido;
        break;
    case TColunaNotas::Saldo:
        sql.Ordem = SqlSituacao::Saldo(kNota) + sentido;
        break;
    }
    if (!sql.OrdemDaLista) {
        sql.Ordem += QStringLiteral(", n.trabalho_id DESC");
    }
    sql.Ordem += QStringLiteral(", n.id");
    return sql;
}

// The whole list in one statement (an export).
QString ConsultaNotas(const TFiltroSql& sql) {
    return QStringLiteral("SELECT ") + kColunasNota +
           QStringLiteral(" FROM notas n JOIN trabalhos t ON t.id = n.trabalho_id"
                          " JOIN emitentes e ON e.id = n.emitente_id WHERE ") +
           sql.Onde() + QStringLiteral(" ORDER BY ") + sql.Ordem;
}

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

// The SQL of the sums of the notes n (or, with prefix "e.", of the sums kept).
const QString kSomasDeNotas =
    QStringLiteral("count(*), coalesce(sum(n.centavos), 0), coalesce(sum(n.pago), 0), "
                   "count(*) FILTER (WHERE %1), "
                   "coalesce(sum(n.centavos) FILTER (WHERE %1), 0)")
        .arg(SqlSituacao::Quitada(kNota));
QString SomasGuardadas(const QString& tabela) {
    return QStringLiteral("coalesce(sum(%1.notas), 0), coalesce(sum(%1.centavos), 0), "
                          "coalesce(sum(%1.pago), 0), coalesce(sum(%1.pagas), 0), "
                          "coalesce(sum(%1.centavos_pagas), 0)")
        .arg(tabela);
}

// The five sums from column `inicio` of the row.
TSomas LerSomas(const TComando& linha, int inicio = 0) {
    return {linha.Inteiro(inicio), linha.Inteiro(inicio + 1), linha.Inteiro(inicio + 2),
            linha.Inteiro(inicio + 3), linha.Inteiro(inicio + 4)};
}

TSomas SomasDe(TComando& comando) {
    comando.Executar();
    TSomas somas;
    if (comando.Proxima()) {
        somas = LerSomas(comando);
        comando.Proxima();
    }
    return somas;
}

// The notes the text finds (all of them without text), in any situation:
// the sums the issuers keep, and the notes found by their number alone.
TSomas SomasDoTexto(TConexaoSqlite& conexao, const TFiltroSql& sql) {
    if (!sql.ComTexto) {
        TComando todas(conexao, sErroLerRegistro,
                       QStringLiteral("SELECT ") + SomasGuardadas(QStringLiteral("e")) +
                           QStringLiteral(" FROM emitentes e"));
        return SomasDe(todas);
    }
    TComando dosEmitentes(conexao, sErroLerRegistro,
                          QStringLiteral("SELECT ") + SomasGuardadas(QStringLiteral("e")) +
                              QStringLiteral(" FROM emitentes e WHERE ") + sql.Emitentes);
    sql.Ligar(dosEmitentes);
    TComando dosNumeros(
        conexao, sErroLerRegistro,
        QStringLiteral("SELECT ") + kSomasDeNotas +
            QStringLiteral(" FROM notas n INDEXED BY notas_numero"
                           " WHERE n.numero_busca >= :texto AND n.numero_busca < :fim"
                           " AND n.emitente_id NOT IN (SELECT e.id FROM emitentes e WHERE ") +
            sql.Emitentes + QStringLiteral(")"));
    sql.Ligar(dosNumeros);
    return SomasDe(dosEmitentes) + SomasDe(dosNumeros);
}

// The notes not overdue today whatever they have paid: those not yet due
// and those without a due date, which are few next to the overdue.
const QString kAVencer = []() -> QString {
    const auto [semData, aVencer] = SqlSituacao::PartesAVencer(ColunasSituacao({}));
    const QString colunas =
        QStringLiteral("SELECT emitente_id, cliente_id, numero_busca, centavos, pago FROM notas");
    return QStringLiteral("(") + colunas + QStringLiteral(" WHERE ") + semData +
           QStringLiteral(" UNION ALL ") + colunas + QStringLiteral(" WHERE ") + aVencer +
           QStringLiteral(")");
}();

// Those of the notes the text finds: their sums, and the total of those with
// nothing paid ("Em aberto").
struct TAVencer {
    TSomas Somas;
    TTotal SemPagamento;
};

TAVencer AVencerDoTexto(TConexaoSqlite& conexao, const TFiltroSql& sql) {
    TComando comando(conexao, sErroLerRegistro,
                     QStringLiteral("SELECT ") + kSomasDeNotas +
                         QStringLiteral(", count(*) FILTER (WHERE %1),"
                                        " coalesce(sum(n.centavos) FILTER (WHERE %1), 0) FROM ")
                             .arg(SqlSituacao::SemPagamento(kNota)) +
                         kAVencer + QStringLiteral(" n WHERE ") +
                         (sql.ComTexto ? sql.Texto : QStringLiteral("1")));
    sql.Ligar(comando);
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

TTotal operator-(const TTotal& a, const TTotal& b) {
    return {a.Quantidade - b.Quantidade, a.Centavos - b.Centavos, a.Saldo - b.Saldo};
}

// Above this many notes found, the first page in the list's own order is
// read along that order until full, rather than found and then sorted.
constexpr int64_t kLongaParaOrdenar = 2000;

} // namespace

std::optional<TNotaRegistrada> TRegistroSqlite::Nota(int64_t id) {
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return std::nullopt;
    }
    TComando comando(*conexao, sErroLerRegistro,
                     QStringLiteral("SELECT ") + kColunasNota +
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
    const TFiltroSql sql = FiltroSql(filtro, Hoje());
    const bool poucas = sql.ComTexto && SomasDoTexto(*conexao, sql).Notas <= kLongaParaOrdenar;
    QString indice;
    if (!poucas) {
        indice = sql.OrdemDaLista        ? QStringLiteral(" INDEXED BY notas_lista")
                 : sql.OrdemDoVencimento ? QStringLiteral(" INDEXED BY notas_vencimento")
                                         : QStringLiteral(" INDEXED BY notas_emitente");
    }
    const QString juncao = sql.OrdemPorEmitente
                               ? QStringLiteral(" JOIN emitentes e ON e.id = n.emitente_id")
                               : QString();
    TComando pagina(*conexao, sErroLerRegistro,
                    QStringLiteral("SELECT n.id FROM notas n") + indice + juncao +
                        QStringLiteral(" WHERE ") + sql.Onde() + QStringLiteral(" ORDER BY ") +
                        sql.Ordem + QStringLiteral(" LIMIT :quantidade OFFSET :inicio"));
    sql.Ligar(pagina);
    pagina.Com(QStringLiteral(":quantidade"), quantidade)
        .ComInteiro(QStringLiteral(":inicio"), std::max<int64_t>(inicio, 0))
        .Executar();
    std::vector<int64_t> ids;
    QString lista;
    while (pagina.Proxima()) {
        ids.push_back(pagina.Inteiro(0));
        lista += (lista.isEmpty() ? QStringLiteral("[") : QStringLiteral(",")) +
                 QString::number(ids.back());
    }
    if (ids.empty()) {
        return notas;
    }
    TComando inteiras(*conexao, sErroLerRegistro,
                      QStringLiteral("SELECT ") + kColunasNota +
                          QStringLiteral(" FROM notas n JOIN trabalhos t ON t.id = n.trabalho_id"
                                         " WHERE n.id IN (SELECT value FROM json_each(:ids))"));
    inteiras.Com(QStringLiteral(":ids"), QString(lista + QStringLiteral("]"))).Executar();
    std::map<int64_t, TNotaRegistrada> lidas;
    while (inteiras.Proxima()) {
        TNotaRegistrada nota = LerNota(inteiras);
        lidas.emplace(nota.Id, std::move(nota));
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
    const TFiltroSql sql = FiltroSql(filtro, Hoje());
    TComando comando(*conexao, sErroLerRegistro, ConsultaNotas(sql));
    sql.Ligar(comando);
    comando.Executar();
    while (comando.Proxima()) {
        acao(LerNota(comando));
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
    const TFiltroSql sql = FiltroSql(filtro, Hoje());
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
    return totais;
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

// ---------------------------------------------------------------------------
// Payments.

namespace {

// The columns of a payment, in the order LerPagamento reads them: p the
// payment, x its reversal.
const QString kColunasPagamento =
    QStringLiteral("p.id, p.nota_id, p.data, p.centavos, p.observacao, p.registrado_em, "
                   "p.saldo_apos, x.motivo, x.estornado_em");
constexpr int kColunasDePagamento = 9;
const QString kPagamentosEEstornos =
    QStringLiteral("pagamentos p LEFT JOIN estornos x ON x.pagamento_id = p.id");

TPagamento LerPagamento(const TComando& linha) {
    TPagamento pagamento;
    pagamento.Id = linha.Inteiro(0);
    pagamento.Nota = linha.Inteiro(1);
    pagamento.Data = LerData(linha.Valor(2)).value_or(QDate());
    pagamento.Centavos = linha.Inteiro(3);
    pagamento.Observacao = linha.Texto(4);
    pagamento.RegistradoEm = LerMomento(linha.Valor(5).toString());
    pagamento.SaldoApos = linha.Inteiro(6);
    if (!linha.Valor(8).isNull()) {
        pagamento.Estorno = TEstorno{linha.Texto(7), LerMomento(linha.Valor(8).toString())};
    }
    return pagamento;
}

std::optional<TNotaRegistrada> LerNotaPorId(TConexaoSqlite& conexao, const TRecursoTexto& passo,
                                            int64_t id) {
    TComando comando(conexao, passo,
                     QStringLiteral("SELECT ") + kColunasNota +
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

std::optional<TPagamento> LerPagamentoPorId(TConexaoSqlite& conexao, const TRecursoTexto& passo,
                                            int64_t id) {
    TComando comando(conexao, passo,
                     QStringLiteral("SELECT ") + kColunasPagamento + QStringLiteral(" FROM ") +
                         kPagamentosEEstornos + QStringLiteral(" WHERE p.id = :id"));
    comando.ComInteiro(QStringLiteral(":id"), id).Executar();
    if (!comando.Proxima()) {
        return std::nullopt;
    }
    TPagamento pagamento = LerPagamento(comando);
    comando.Proxima();
    return pagamento;
}

} // namespace

int64_t TRegistroSqlite::RegistrarPagamento(int64_t nota, int64_t centavos, const QDate& data,
                                            const std::string& observacao,
                                            const std::optional<TNotaMostrada>& mostrada) {
    const auto semNota = [] {
        return ERecusaPagamento({TCampoPagamento::Nota, sPagamentoSemNota.Texto()});
    };
    if (Conectar(false) == nullptr) {
        throw semNota();
    }
    TConexaoSqlite& conexao = *Conectar(true);
    const QString momento = Agora_();
    // The note as it is once no other copy of the program may write: the
    // balance checked is the one the payment is taken from.
    TTransacao transacao(conexao, sErroGravarRegistro);
    const std::optional<TNotaRegistrada> registrada =
        LerNotaPorId(conexao, sErroGravarRegistro, nota);
    if (!registrada) {
        throw semNota();
    }
    if (mostrada && !MesmaNota(*registrada, *mostrada)) {
        throw ERecusaPagamento({TCampoPagamento::Nota, TextoNotaMudou(*mostrada)});
    }
    // The day of its latest payment that counts: a reversed one states no
    // balance that still holds.
    const std::optional<QDate> ultimoPagamento = LerData(
        TComando(conexao, sErroGravarRegistro,
                 QStringLiteral("SELECT max(p.data) FROM pagamentos p WHERE p.nota_id = :nota "
                                "AND NOT EXISTS (SELECT 1 FROM estornos e "
                                "WHERE e.pagamento_id = p.id)"))
            .ComInteiro(QStringLiteral(":nota"), nota)
            .Unico());
    if (std::optional<TRecusaPagamento> recusa =
            ConferirPagamento(*registrada, centavos, data, Hoje(), ultimoPagamento)) {
        throw ERecusaPagamento(std::move(*recusa));
    }
    const int64_t id =
        TComando(conexao, sErroGravarRegistro,
                 QStringLiteral("INSERT INTO pagamentos (nota_id, data, centavos, observacao, "
                                "registrado_em, saldo_apos) VALUES (:nota, :data, :centavos, "
                                ":observacao, :momento, :saldo) RETURNING id"))
            .ComInteiro(QStringLiteral(":nota"), nota)
            .ComData(QStringLiteral(":data"), data)
            .ComInteiro(QStringLiteral(":centavos"), centavos)
            .Com(QStringLiteral(":observacao"), Texto(observacao).trimmed())
            .Com(QStringLiteral(":momento"), momento)
            .ComInteiro(QStringLiteral(":saldo"), registrada->Saldo() - centavos)
            .Unico()
            .toLongLong();
    transacao.Confirmar();
    return id;
}

void TRegistroSqlite::EstornarPagamento(int64_t pagamento, const std::string& motivo,
                                        const std::optional<TPagamento>& mostrado) {
    if (std::optional<TRecusaPagamento> recusa = ConferirEstorno(motivo)) {
        throw ERecusaPagamento(std::move(*recusa));
    }
    const auto semPagamento = [] {
        return ERecusaPagamento({TCampoPagamento::Pagamento, sEstornoSemPagamento.Texto()});
    };
    if (Conectar(false) == nullptr) {
        throw semPagamento();
    }
    TConexaoSqlite& conexao = *Conectar(true);
    const QString momento = Agora_();
    TTransacao transacao(conexao, sErroGravarRegistro);
    const std::optional<TPagamento> registrado =
        LerPagamentoPorId(conexao, sErroGravarRegistro, pagamento);
    if (!registrado) {
        throw semPagamento();
    }
    if (mostrado &&
        (registrado->Nota != mostrado->Nota || registrado->Centavos != mostrado->Centavos ||
         registrado->Data != mostrado->Data)) {
        throw ERecusaPagamento({TCampoPagamento::Pagamento,
                                sPagamentoMudou.TextoQt()
                                    .arg(QString::number(mostrado->Id),
                                         QString::fromStdString(TextoCentavos(mostrado->Centavos)),
                                         mostrado->Data.toString(u"dd/MM/yyyy"))
                                    .toStdString()});
    }
    if (registrado->Estorno) {
        throw ERecusaPagamento(
            {TCampoPagamento::Pagamento,
             sEstornoRepetido.TextoQt()
                 .arg(registrado->Estorno->EstornadoEm.date().toString(u"dd/MM/yyyy"))
                 .toStdString()});
    }
    TComando(conexao, sErroGravarRegistro,
             QStringLiteral("INSERT INTO estornos (pagamento_id, motivo, estornado_em) "
                            "VALUES (:pagamento, :motivo, :momento)"))
        .ComInteiro(QStringLiteral(":pagamento"), pagamento)
        .Com(QStringLiteral(":motivo"), Texto(motivo).trimmed())
        .Com(QStringLiteral(":momento"), momento)
        .Executar();
    transacao.Confirmar();
}

std::optional<TPagamento> TRegistroSqlite::Pagamento(int64_t id) {
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return std::nullopt;
    }
    return LerPagamentoPorId(*conexao, sErroLerRegistro, id);
}

std::vector<TPagamento> TRegistroSqlite::Pagamentos(int64_t nota) {
    std::vector<TPagamento> pagamentos;
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return pagamentos;
    }
    TComando comando(*conexao, sErroLerRegistro,
                     QStringLiteral("SELECT ") + kColunasPagamento + QStringLiteral(" FROM ") +
                         kPagamentosEEstornos +
                         QStringLiteral(" WHERE p.nota_id = :nota ORDER BY p.id"));
    comando.ComInteiro(QStringLiteral(":nota"), nota).Executar();
    while (comando.Proxima()) {
        pagamentos.push_back(LerPagamento(comando));
    }
    return pagamentos;
}

void TRegistroSqlite::ParaCadaPagamento(
    const TFiltroPagamentos& filtro,
    const std::function<void(const TPagamento&, const TNotaRegistrada&)>& acao) {
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return;
    }
    const TFiltroSql sql = FiltroSql(filtro.Notas, Hoje());
    QString periodo;
    if (filtro.De) {
        periodo += QStringLiteral(" AND p.data >= :de");
    }
    if (filtro.Ate) {
        periodo += QStringLiteral(" AND p.data <= :ate");
    }
    TComando comando(*conexao, sErroLerRegistro,
                     QStringLiteral("SELECT ") + kColunasPagamento + QStringLiteral(", ") +
                         kColunasNota + QStringLiteral(" FROM ") + kPagamentosEEstornos +
                         QStringLiteral(" JOIN notas n ON n.id = p.nota_id"
                                        " JOIN trabalhos t ON t.id = n.trabalho_id WHERE ") +
                         sql.Onde() + periodo + QStringLiteral(" ORDER BY p.data, p.id"));
    sql.Ligar(comando);
    if (filtro.De) {
        comando.ComData(QStringLiteral(":de"), filtro.De);
    }
    if (filtro.Ate) {
        comando.ComData(QStringLiteral(":ate"), filtro.Ate);
    }
    comando.Executar();
    while (comando.Proxima()) {
        acao(LerPagamento(comando), LerNota(comando, kColunasDePagamento));
    }
}

// What is overdue, from the sums the issuers and customers keep and the
// notes not overdue, which are few: what is overdue is what has a balance
// less what of it is not yet due. Of the ages, those up to 90 days are read
// from the notes that fell due in the last 90 days; over 90 is the rest.
TResumoVencidas TRegistroSqlite::ResumoVencidas() {
    TResumoVencidas resumo;
    TConexaoSqlite* conexao = Conectar(false);
    if (conexao == nullptr) {
        return resumo;
    }
    const QDate hoje = Hoje();
    const TFiltroSql todas = FiltroSql({}, hoje);
    resumo.Total =
        (SomasDoTexto(*conexao, todas) - AVencerDoTexto(*conexao, todas).Somas).ComSaldo();

    TComando recentes(*conexao, sErroLerRegistro,
                      QStringLiteral("SELECT ") + SqlSituacao::Faixa(kNota) +
                          QStringLiteral(" AS faixa, ") + kSomasDeNotas +
                          QStringLiteral(" FROM notas n INDEXED BY notas_vencimento"
                                         " WHERE n.vencimento >= :inicio AND n.vencimento < :hoje"
                                         " GROUP BY faixa"));
    recentes.Com(QStringLiteral(":hoje"), hoje.toString(kDataIso))
        .Com(QStringLiteral(":inicio"), InicioFaixa(FaixasAtraso - 2, hoje).toString(kDataIso));
    for (const auto& [nome, valor] : SqlSituacao::ValoresFaixas(hoje)) {
        recentes.Com(nome, valor);
    }
    recentes.Executar();
    TTotal antigas = resumo.Total;
    while (recentes.Proxima()) {
        const int64_t faixa = recentes.Inteiro(0);
        if (faixa >= 0 && faixa < FaixasAtraso - 1) {
            TTotal& total = resumo.Faixas[static_cast<std::size_t>(faixa)];
            total = LerSomas(recentes, 1).ComSaldo();
            antigas = antigas - total;
        }
    }
    resumo.Faixas[FaixasAtraso - 1] = antigas;

    // Each customer's balance, less what of it is not overdue; the notes of
    // no customer (with neither name nor document) are summed from themselves.
    const QString somasAVencer =
        QStringLiteral("count(*) AS notas, sum(n.centavos) AS centavos, sum(n.pago) AS pago, "
                       "count(*) FILTER (WHERE %1) AS pagas, "
                       "coalesce(sum(n.centavos) FILTER (WHERE %1), 0) AS centavos_pagas")
            .arg(SqlSituacao::Quitada(kNota));
    const QString somasDoJunto =
        QStringLiteral("coalesce(a.notas, 0), coalesce(a.centavos, 0), coalesce(a.pago, 0), "
                       "coalesce(a.pagas, 0), coalesce(a.centavos_pagas, 0)");
    TComando devedores(
        *conexao, sErroLerRegistro,
        QStringLiteral("SELECT c.nome, c.cpf_cnpj, c.nome_busca, c.notas, c.centavos, c.pago, "
                       "c.pagas, c.centavos_pagas, ") +
            somasDoJunto + QStringLiteral(" FROM clientes c LEFT JOIN (SELECT n.cliente_id, ") +
            somasAVencer + QStringLiteral(" FROM ") + kAVencer +
            QStringLiteral(" n WHERE n.cliente_id IS NOT NULL GROUP BY n.cliente_id) a"
                           " ON a.cliente_id = c.id WHERE c.pago < c.centavos"
                           " UNION ALL SELECT '', '', '', ") +
            kSomasDeNotas + QStringLiteral(", ") + somasDoJunto +
            QStringLiteral(" FROM notas n LEFT JOIN (SELECT ") + somasAVencer +
            QStringLiteral(" FROM ") + kAVencer +
            QStringLiteral(" n WHERE n.cliente_id IS NULL) a WHERE n.cliente_id IS NULL"));
    devedores.Com(QStringLiteral(":hoje"), hoje.toString(kDataIso)).Executar();
    std::vector<std::pair<QString, TDevedor>> lidos;
    while (devedores.Proxima()) {
        const TSomas somas = LerSomas(devedores, 3);
        TDevedor devedor{devedores.Texto(0), devedores.Texto(1), somas.ComSaldo(),
                         (somas - LerSomas(devedores, 8)).ComSaldo()};
        if (devedor.Vencido.Quantidade > 0) {
            lidos.emplace_back(devedores.Valor(2).toString(), std::move(devedor));
        }
    }
    std::sort(lidos.begin(), lidos.end(), [](const auto& a, const auto& b) {
        if (a.second.Vencido.Saldo != b.second.Vencido.Saldo) {
            return a.second.Vencido.Saldo > b.second.Vencido.Saldo;
        }
        return std::tie(a.first, a.second.CpfCnpj) < std::tie(b.first, b.second.CpfCnpj);
    });
    for (auto& [nome, devedor] : lidos) {
        resumo.Devedores.push_back(std::move(devedor));
    }
    return resumo;
}

// ---------------------------------------------------------------------------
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

// What a column of this version's register holds, as the program writes it.
struct TColunaConferida {
    const char* Tabela;
    const char* Coluna;
    enum class TTipo { Texto, Inteiro, Momento } Tipo;
    bool Nula;      // NULL allowed
    int64_t Maximo; // the longest text (characters), or the largest integer
    int64_t Minimo; // the smallest integer
};

// Searchable texts (uBusca.h) may be longer than the text they come from:
// a letter's upper or plain form may take a few.
constexpr int64_t kBusca = 4;
// The largest id this program's register could reach.
constexpr int64_t kMaiorId = int64_t{1} << 53;

using TTipoColuna = TColunaConferida::TTipo;
constexpr TColunaConferida kColunas[] = {
    {"clientes", "chave", TTipoColuna::Texto, false, 1 + kBusca* LimiteTextoNota, 0},
    {"clientes", "nome", TTipoColuna::Texto, false, LimiteTextoNota, 0},
    {"clientes", "nome_busca", TTipoColuna::Texto, false, kBusca* LimiteTextoNota, 0},
    {"clientes", "cpf_cnpj", TTipoColuna::Texto, false, LimiteTextoNota, 0},
    {"clientes", "endereco", TTipoColuna::Texto, false, LimiteTextoNota, 0},
    {"clientes", "atualizado_em", TTipoColuna::Momento, false, 0, 0},
    {"clientes", "notas", TTipoColuna::Inteiro, false, kMaiorId, 0},
    {"clientes", "centavos", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"clientes", "pago", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"clientes", "pagas", TTipoColuna::Inteiro, false, kMaiorId, 0},
    {"clientes", "centavos_pagas", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"emitentes", "nome_busca", TTipoColuna::Texto, false, kBusca* LimiteTextoNota, 0},
    {"emitentes", "documento_chave", TTipoColuna::Texto, false, kBusca* LimiteTextoNota, 0},
    {"emitentes", "notas", TTipoColuna::Inteiro, false, kMaiorId, 0},
    {"emitentes", "centavos", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"emitentes", "pago", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"emitentes", "pagas", TTipoColuna::Inteiro, false, kMaiorId, 0},
    {"emitentes", "centavos_pagas", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"trabalhos", "impresso_em", TTipoColuna::Momento, false, 0, 0},
    {"trabalhos", "impressora", TTipoColuna::Texto, false, LimiteDestinoImpressao, 0},
    // NovaChaveTrabalho's 32 hexadecimal digits; none for a job of before.
    {"trabalhos", "chave", TTipoColuna::Texto, true, 32, 0},
    {"notas", "trabalho_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"notas", "cliente_id", TTipoColuna::Inteiro, true, kMaiorId, 1},
    {"notas", "emitente_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"notas", "numero", TTipoColuna::Texto, false, LimiteNumeroImpresso, 0},
    {"notas", "numero_busca", TTipoColuna::Texto, false, kBusca* LimiteNumeroImpresso, 0},
    {"notas", "emissao", TTipoColuna::Texto, true, 10, 0},
    {"notas", "vencimento", TTipoColuna::Texto, true, 10, 0},
    {"notas", "centavos", TTipoColuna::Inteiro, false, MaiorValorCentavos, 0},
    {"notas", "extenso", TTipoColuna::Texto, false, LimiteExtensoNota, 0},
    {"notas", "credor_nome", TTipoColuna::Texto, false, LimiteTextoNota, 0},
    {"notas", "credor_cpf_cnpj", TTipoColuna::Texto, false, LimiteTextoNota, 0},
    {"notas", "praca", TTipoColuna::Texto, false, LimiteTextoNota, 0},
    {"notas", "emitente_nome", TTipoColuna::Texto, false, LimiteTextoNota, 0},
    {"notas", "emitente_cpf_cnpj", TTipoColuna::Texto, false, LimiteTextoNota, 0},
    {"notas", "emitente_endereco", TTipoColuna::Texto, false, LimiteTextoNota, 0},
    {"notas", "parcela", TTipoColuna::Inteiro, true, MaximoParcelas, 1},
    {"notas", "parcelas", TTipoColuna::Inteiro, true, MaximoParcelas, 1},
    {"notas", "pago", TTipoColuna::Inteiro, false, MaiorValorCentavos, 0},
    {"segundas_vias", "nota_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"segundas_vias", "trabalho_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"pagamentos", "nota_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"pagamentos", "data", TTipoColuna::Texto, false, 10, 0},
    {"pagamentos", "centavos", TTipoColuna::Inteiro, false, MaiorValorCentavos, 1},
    {"pagamentos", "observacao", TTipoColuna::Texto, false, LimiteObservacaoPagamento, 0},
    {"pagamentos", "registrado_em", TTipoColuna::Momento, false, 0, 0},
    {"pagamentos", "saldo_apos", TTipoColuna::Inteiro, false, MaiorValorCentavos, 0},
    {"estornos", "pagamento_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"estornos", "motivo", TTipoColuna::Texto, false, LimiteMotivoEstorno, 0},
    {"estornos", "estornado_em", TTipoColuna::Momento, false, 0, 0},
    {"sqlite_sequence", "name", TTipoColuna::Texto, false, 10, 0},
    {"sqlite_sequence", "seq", TTipoColuna::Inteiro, false, kMaiorId, 0},
};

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
    for (const TColunaConferida& c : kColunas) {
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

// The sums the register keeps, each against the rows it sums; and the ids
// handed out, against the highest that SQLite keeps. A statement answers a
// row for each that does not hold.
constexpr const char* kSomasConferidas[] = {
    R"(SELECT 1 FROM notas n WHERE n.pago IS NOT (SELECT coalesce(sum(p.centavos), 0)
        FROM pagamentos p WHERE p.nota_id = n.id
        AND NOT EXISTS (SELECT 1 FROM estornos x WHERE x.pagamento_id = p.id)) LIMIT 1)",
    R"(SELECT 1 FROM emitentes e LEFT JOIN (SELECT emitente_id, count(*) AS notas,
        sum(centavos) AS centavos, sum(pago) AS pago,
        count(*) FILTER (WHERE pago >= centavos) AS pagas,
        coalesce(sum(centavos) FILTER (WHERE pago >= centavos), 0) AS centavos_pagas
        FROM notas GROUP BY emitente_id) s ON s.emitente_id = e.id
        WHERE (e.notas, e.centavos, e.pago, e.pagas, e.centavos_pagas) IS NOT
        (coalesce(s.notas, 0), coalesce(s.centavos, 0), coalesce(s.pago, 0),
         coalesce(s.pagas, 0), coalesce(s.centavos_pagas, 0)) LIMIT 1)",
    R"(SELECT 1 FROM clientes c LEFT JOIN (SELECT cliente_id, count(*) AS notas,
        sum(centavos) AS centavos, sum(pago) AS pago,
        count(*) FILTER (WHERE pago >= centavos) AS pagas,
        coalesce(sum(centavos) FILTER (WHERE pago >= centavos), 0) AS centavos_pagas
        FROM notas WHERE cliente_id IS NOT NULL GROUP BY cliente_id) s ON s.cliente_id = c.id
        WHERE (c.notas, c.centavos, c.pago, c.pagas, c.centavos_pagas) IS NOT
        (coalesce(s.notas, 0), coalesce(s.centavos, 0), coalesce(s.pago, 0),
         coalesce(s.pagas, 0), coalesce(s.centavos_pagas, 0)) LIMIT 1)",
    R"(SELECT 1 FROM sqlite_sequence WHERE name NOT IN ('notas', 'pagamentos')
        OR seq < (SELECT coalesce(max(id), 0) FROM notas) AND name = 'notas'
        OR seq < (SELECT coalesce(max(id), 0) FROM pagamentos) AND name = 'pagamentos'
        LIMIT 1)",
};

// Why the rows of a register of this version are not what this program
// writes; empty when they are.
std::string DiferencaConteudo(sqlite3* db) {
    for (const char* tabela : {"clientes", "emitentes", "trabalhos", "notas", "segundas_vias",
                               "pagamentos", "estornos", "sqlite_sequence"}) {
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
    for (const char* sql : kSomasConferidas) {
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
