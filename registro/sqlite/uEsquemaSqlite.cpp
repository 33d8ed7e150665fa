#include "registro/sqlite/uEsquemaSqlite.h"

#include "nota/uCarne.h"
#include "nota/uLimites.h"
#include "registro/sqlite/uConexaoSqlite.h"
#include "registro/uBusca.h"
#include "registro/uEncargos.h"
#include "textutil/uValor.h"

#include <string>
#include <string_view>

using namespace RegistroSqlite;

namespace {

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

// The notes' triggers as version 3 makes them: version 5, which remakes the
// notes' table, makes them again word for word, as the restore check expects.
// What the sums add is fixed once a note is recorded; the issuers' and the
// customers' sums follow each note recorded and each change of what it paid.
constexpr std::string_view kGatilhoNotasNaoMudam =
    R"(CREATE TRIGGER notas_nao_mudam BEFORE UPDATE OF centavos, emitente_id, cliente_id
        ON notas BEGIN
        SELECT RAISE(ABORT, 'a note''s amount and people are never changed');
    END)";
constexpr std::string_view kGatilhoNotasSomam =
    R"(CREATE TRIGGER notas_somam AFTER INSERT ON notas BEGIN
        UPDATE emitentes SET notas = notas + 1, centavos = centavos + NEW.centavos,
            pago = pago + NEW.pago, pagas = pagas + (NEW.pago >= NEW.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
            WHERE id = NEW.emitente_id;
        UPDATE clientes SET notas = notas + 1, centavos = centavos + NEW.centavos,
            pago = pago + NEW.pago, pagas = pagas + (NEW.pago >= NEW.centavos),
            centavos_pagas = centavos_pagas + iif(NEW.pago >= NEW.centavos, NEW.centavos, 0)
            WHERE id = NEW.cliente_id;
    END)";
constexpr std::string_view kGatilhoNotasPagasSomam =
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
    END)";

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
    kGatilhoNotasNaoMudam,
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
    kGatilhoNotasSomam,
    kGatilhoNotasPagasSomam,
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
    kGatilhoNotasNaoMudam,
    kGatilhoNotasSomam,
    kGatilhoNotasPagasSomam,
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

// Version 6: an index led by each column a list sorts by on its own, one for
// each way (a list's ties go the newest job first either way, which one
// index read backwards cannot give), so that a sorted list walks it and stops
// once its page is full, whatever the register's size: the dates (a blank
// one after every date, either way), the amount and the open balance.
constexpr std::string_view kVersao6[] = {
    "CREATE INDEX notas_emissao_crescente ON notas (emissao IS NULL, emissao, "
    "trabalho_id DESC, id)",
    "CREATE INDEX notas_emissao_decrescente ON notas (emissao IS NULL, emissao DESC, "
    "trabalho_id DESC, id)",
    "CREATE INDEX notas_vencimento_crescente ON notas (vencimento IS NULL, vencimento, "
    "trabalho_id DESC, id)",
    "CREATE INDEX notas_vencimento_decrescente ON notas (vencimento IS NULL, vencimento DESC, "
    "trabalho_id DESC, id)",
    "CREATE INDEX notas_valor_crescente ON notas (centavos, trabalho_id DESC, id)",
    "CREATE INDEX notas_valor_decrescente ON notas (centavos DESC, trabalho_id DESC, id)",
    "CREATE INDEX notas_saldo_crescente ON notas (centavos - pago, trabalho_id DESC, id)",
    "CREATE INDEX notas_saldo_decrescente ON notas (centavos - pago DESC, trabalho_id DESC, id)",
};

// Version 7: the sums of the notes by due date (dia: the date, '' for the
// notes without one), which triggers keep as the notes are recorded and paid:
// their count, amounts and payments, the count and amounts of those paid off
// and of those with nothing paid and a balance. The totals of a list without
// text and the overdue ages add due dates, of which there are a few thousand
// where the notes are a million.
constexpr std::string_view kVersao7[] = {
    R"(CREATE TABLE vencimentos (
        dia TEXT NOT NULL PRIMARY KEY,
        notas INTEGER NOT NULL,
        centavos INTEGER NOT NULL,
        pago INTEGER NOT NULL,
        pagas INTEGER NOT NULL,
        centavos_pagas INTEGER NOT NULL,
        sem_pagamento INTEGER NOT NULL,
        centavos_sem_pagamento INTEGER NOT NULL
    ) WITHOUT ROWID)",
    R"(INSERT INTO vencimentos SELECT coalesce(vencimento, ''), count(*), sum(centavos),
        sum(pago), count(*) FILTER (WHERE pago >= centavos),
        coalesce(sum(centavos) FILTER (WHERE pago >= centavos), 0),
        count(*) FILTER (WHERE pago = 0 AND pago < centavos),
        coalesce(sum(centavos) FILTER (WHERE pago = 0 AND pago < centavos), 0)
        FROM notas GROUP BY 1)",
    R"(CREATE TRIGGER notas_somam_no_vencimento AFTER INSERT ON notas BEGIN
        INSERT INTO vencimentos VALUES (coalesce(NEW.vencimento, ''), 1, NEW.centavos,
            NEW.pago, NEW.pago >= NEW.centavos, iif(NEW.pago >= NEW.centavos, NEW.centavos, 0),
            NEW.pago = 0 AND NEW.pago < NEW.centavos,
            iif(NEW.pago = 0 AND NEW.pago < NEW.centavos, NEW.centavos, 0))
            ON CONFLICT (dia) DO UPDATE SET notas = notas + 1,
            centavos = centavos + excluded.centavos, pago = pago + excluded.pago,
            pagas = pagas + excluded.pagas, centavos_pagas = centavos_pagas + excluded.centavos_pagas,
            sem_pagamento = sem_pagamento + excluded.sem_pagamento,
            centavos_sem_pagamento = centavos_sem_pagamento + excluded.centavos_sem_pagamento;
    END)",
    R"(CREATE TRIGGER notas_mudam_no_vencimento AFTER UPDATE OF vencimento, centavos, pago
        ON notas BEGIN
        UPDATE vencimentos SET notas = notas - 1, centavos = centavos - OLD.centavos,
            pago = pago - OLD.pago, pagas = pagas - (OLD.pago >= OLD.centavos),
            centavos_pagas = centavos_pagas - iif(OLD.pago >= OLD.centavos, OLD.centavos, 0),
            sem_pagamento = sem_pagamento - (OLD.pago = 0 AND OLD.pago < OLD.centavos),
            centavos_sem_pagamento = centavos_sem_pagamento
                - iif(OLD.pago = 0 AND OLD.pago < OLD.centavos, OLD.centavos, 0)
            WHERE dia = coalesce(OLD.vencimento, '');
        INSERT INTO vencimentos VALUES (coalesce(NEW.vencimento, ''), 1, NEW.centavos,
            NEW.pago, NEW.pago >= NEW.centavos, iif(NEW.pago >= NEW.centavos, NEW.centavos, 0),
            NEW.pago = 0 AND NEW.pago < NEW.centavos,
            iif(NEW.pago = 0 AND NEW.pago < NEW.centavos, NEW.centavos, 0))
            ON CONFLICT (dia) DO UPDATE SET notas = notas + 1,
            centavos = centavos + excluded.centavos, pago = pago + excluded.pago,
            pagas = pagas + excluded.pagas, centavos_pagas = centavos_pagas + excluded.centavos_pagas,
            sem_pagamento = sem_pagamento + excluded.sem_pagamento,
            centavos_sem_pagamento = centavos_sem_pagamento + excluded.centavos_sem_pagamento;
        DELETE FROM vencimentos WHERE dia = coalesce(OLD.vencimento, '') AND notas = 0;
    END)",
    R"(CREATE TRIGGER notas_saem_do_vencimento AFTER DELETE ON notas BEGIN
        UPDATE vencimentos SET notas = notas - 1, centavos = centavos - OLD.centavos,
            pago = pago - OLD.pago, pagas = pagas - (OLD.pago >= OLD.centavos),
            centavos_pagas = centavos_pagas - iif(OLD.pago >= OLD.centavos, OLD.centavos, 0),
            sem_pagamento = sem_pagamento - (OLD.pago = 0 AND OLD.pago < OLD.centavos),
            centavos_sem_pagamento = centavos_sem_pagamento
                - iif(OLD.pago = 0 AND OLD.pago < OLD.centavos, OLD.centavos, 0)
            WHERE dia = coalesce(OLD.vencimento, '');
        DELETE FROM vencimentos WHERE dia = coalesce(OLD.vencimento, '') AND notas = 0;
    END)",
};

// Version 8: what the list's orders by number, by issuer and by document, and
// the search, walk. The key by which numbers sort (ChaveOrdemNumero, written
// with each note as it is recorded) and an index on it each way; the notes
// of each issuer newest job first, so that the issuers read in the order of
// their name or document give the list in that order; the issuers by
// document; and each issuer's notes by due date, so that what the text finds
// is summed per issuer found rather than over every note.
constexpr std::string_view kVersao8[] = {
    "ALTER TABLE notas ADD COLUMN numero_ordem TEXT NOT NULL DEFAULT ''",
    "UPDATE notas SET numero_ordem = ordem_numero(numero_busca)",
    "CREATE INDEX notas_numero_crescente ON notas (numero_ordem, numero_busca, "
    "trabalho_id DESC, id)",
    "CREATE INDEX notas_numero_decrescente ON notas (numero_ordem DESC, numero_busca DESC, "
    "trabalho_id DESC, id)",
    "DROP INDEX notas_emitente",
    R"(CREATE INDEX notas_emitente ON notas (emitente_id, trabalho_id DESC, id, vencimento,
        centavos, pago, numero_busca, emissao))",
    "CREATE INDEX notas_emitente_vencimento ON notas (emitente_id, vencimento, centavos, pago)",
    "CREATE INDEX emitentes_documento ON emitentes (documento_chave, nome_busca)",
};

// Version 9: late charges. Each note keeps the terms it was printed with, in
// hundredths of a percent (the notes of before have none): the fine, at most
// 2,00%, and the interest a month. Each payment keeps how it was split: what
// it paid of the fine and of the interest (the rest of it paid the
// principal), and what of the charges was waived, with the reason. A payment
// of before paid the principal alone. What a payment adds to its note's paid
// amount, and its reversal takes off, is its principal. The notes with terms
// have an index of their own, by due date: a register of notes without
// terms answers at once that none owes charges.
constexpr std::string_view kVersao9[] = {
    "ALTER TABLE notas ADD COLUMN encargo_multa INTEGER NOT NULL DEFAULT 0 "
    "CHECK (encargo_multa BETWEEN 0 AND 200)",
    "ALTER TABLE notas ADD COLUMN encargo_juros INTEGER NOT NULL DEFAULT 0 "
    "CHECK (encargo_juros BETWEEN 0 AND 10000)",
    "ALTER TABLE pagamentos ADD COLUMN multa_paga INTEGER NOT NULL DEFAULT 0 "
    "CHECK (multa_paga >= 0)",
    "ALTER TABLE pagamentos ADD COLUMN juros_pagos INTEGER NOT NULL DEFAULT 0 "
    "CHECK (juros_pagos >= 0 AND multa_paga + juros_pagos <= centavos)",
    "ALTER TABLE pagamentos ADD COLUMN dispensado INTEGER NOT NULL DEFAULT 0 "
    "CHECK (dispensado >= 0)",
    "ALTER TABLE pagamentos ADD COLUMN motivo_dispensa TEXT NOT NULL DEFAULT '' "
    "CHECK (dispensado = 0 OR trim(motivo_dispensa) <> '')",
    "DROP TRIGGER pagamentos_somam",
    "DROP TRIGGER estornos_descontam",
    R"(CREATE TRIGGER pagamentos_somam AFTER INSERT ON pagamentos BEGIN
        UPDATE notas SET pago = pago + NEW.centavos - NEW.multa_paga - NEW.juros_pagos
            WHERE id = NEW.nota_id;
    END)",
    R"(CREATE TRIGGER estornos_descontam AFTER INSERT ON estornos BEGIN
        UPDATE notas SET pago = pago - (p.centavos - p.multa_paga - p.juros_pagos)
            FROM pagamentos p WHERE p.id = NEW.pagamento_id AND notas.id = p.nota_id;
    END)",
    // The notes with terms by due date: those that may owe charges today.
    "CREATE INDEX notas_com_encargos ON notas (vencimento, id) "
    "WHERE encargo_multa > 0 OR encargo_juros > 0",
    // How the charges of a note with terms and a balance grow, as the
    // program works it out after each payment (TCrescimentoEncargos): its
    // effective due date, and what it owes of charges, in 1/300,000 of a
    // centavo, on a day T after that date: encargos_base + (centavos - pago)
    // * encargo_juros * (T - vencimento_efetivo) days.
    "ALTER TABLE notas ADD COLUMN vencimento_efetivo TEXT "
    "CHECK (vencimento_efetivo IS NULL OR date(vencimento_efetivo) = vencimento_efetivo)",
    "ALTER TABLE notas ADD COLUMN encargos_base INTEGER NOT NULL DEFAULT 0",
    // Their sums by effective due date, kept by triggers as notes are
    // recorded and paid: the charges of every late note on a day add the
    // dates before it, of which there are a few thousand.
    R"(CREATE TABLE encargos_vencimentos (
        dia TEXT NOT NULL PRIMARY KEY,
        notas INTEGER NOT NULL,
        base INTEGER NOT NULL,
        taxa INTEGER NOT NULL
    ) WITHOUT ROWID)",
    R"(CREATE TRIGGER notas_encargos_somam AFTER INSERT ON notas
        WHEN NEW.vencimento_efetivo IS NOT NULL AND NEW.pago < NEW.centavos
        AND (NEW.encargo_multa > 0 OR NEW.encargo_juros > 0) BEGIN
        INSERT INTO encargos_vencimentos VALUES (NEW.vencimento_efetivo, 1, NEW.encargos_base,
            (NEW.centavos - NEW.pago) * NEW.encargo_juros)
            ON CONFLICT (dia) DO UPDATE SET notas = notas + 1, base = base + excluded.base,
            taxa = taxa + excluded.taxa;
    END)",
    R"(CREATE TRIGGER notas_encargos_saem AFTER UPDATE OF pago, encargos_base ON notas
        WHEN OLD.vencimento_efetivo IS NOT NULL AND OLD.pago < OLD.centavos
        AND (OLD.encargo_multa > 0 OR OLD.encargo_juros > 0) BEGIN
        UPDATE encargos_vencimentos SET notas = notas - 1, base = base - OLD.encargos_base,
            taxa = taxa - (OLD.centavos - OLD.pago) * OLD.encargo_juros
            WHERE dia = OLD.vencimento_efetivo;
        DELETE FROM encargos_vencimentos WHERE dia = OLD.vencimento_efetivo AND notas = 0;
    END)",
    R"(CREATE TRIGGER notas_encargos_entram AFTER UPDATE OF pago, encargos_base ON notas
        WHEN NEW.vencimento_efetivo IS NOT NULL AND NEW.pago < NEW.centavos
        AND (NEW.encargo_multa > 0 OR NEW.encargo_juros > 0) BEGIN
        INSERT INTO encargos_vencimentos VALUES (NEW.vencimento_efetivo, 1, NEW.encargos_base,
            (NEW.centavos - NEW.pago) * NEW.encargo_juros)
            ON CONFLICT (dia) DO UPDATE SET notas = notas + 1, base = base + excluded.base,
            taxa = taxa + excluded.taxa;
    END)",
    R"(CREATE TRIGGER notas_encargos_apagam AFTER DELETE ON notas
        WHEN OLD.vencimento_efetivo IS NOT NULL AND OLD.pago < OLD.centavos
        AND (OLD.encargo_multa > 0 OR OLD.encargo_juros > 0) BEGIN
        UPDATE encargos_vencimentos SET notas = notas - 1, base = base - OLD.encargos_base,
            taxa = taxa - (OLD.centavos - OLD.pago) * OLD.encargo_juros
            WHERE dia = OLD.vencimento_efetivo;
        DELETE FROM encargos_vencimentos WHERE dia = OLD.vencimento_efetivo AND notas = 0;
    END)",
};

// Version 10: each issuer's notes by due date hold what their charges grow
// by, too: a search's not-yet-due sums and its charges are read per issuer
// found from the same pages.
constexpr std::string_view kVersao10[] = {
    "DROP INDEX notas_emitente_vencimento",
    R"(CREATE INDEX notas_emitente_vencimento ON notas (emitente_id, vencimento, centavos,
        pago, encargo_multa, encargo_juros, vencimento_efetivo, encargos_base))",
};

constexpr std::span<const std::string_view> kMigracoes[] = {kVersao1, kVersao2, kVersao3, kVersao4,
                                                            kVersao5, kVersao6, kVersao7, kVersao8,
                                                            kVersao9, kVersao10};
static_assert(std::size(kMigracoes) == VersaoRegistro);

// Searchable texts (uBusca.h) may be longer than the text they come from:
// a letter's upper or plain form may take a few.
constexpr int64_t kBusca = 4;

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
    // Each digit of a number may become three (ChaveOrdemNumero).
    {"notas", "numero_ordem", TTipoColuna::Texto, false, 3 * kBusca* LimiteNumeroImpresso, 0},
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
    {"notas", "encargo_multa", TTipoColuna::Inteiro, false, MaiorMulta, 0},
    {"notas", "encargo_juros", TTipoColuna::Inteiro, false, MaioresJurosAoMes, 0},
    {"notas", "vencimento_efetivo", TTipoColuna::Texto, true, 10, 0},
    {"notas", "encargos_base", TTipoColuna::Inteiro, false, INT64_MAX, INT64_MIN},
    {"segundas_vias", "nota_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"segundas_vias", "trabalho_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"pagamentos", "nota_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"pagamentos", "data", TTipoColuna::Texto, false, 10, 0},
    {"pagamentos", "centavos", TTipoColuna::Inteiro, false, MaiorValorCentavos, 1},
    {"pagamentos", "observacao", TTipoColuna::Texto, false, LimiteObservacaoPagamento, 0},
    {"pagamentos", "registrado_em", TTipoColuna::Momento, false, 0, 0},
    {"pagamentos", "saldo_apos", TTipoColuna::Inteiro, false, MaiorValorCentavos, 0},
    {"pagamentos", "multa_paga", TTipoColuna::Inteiro, false, MaiorValorCentavos, 0},
    {"pagamentos", "juros_pagos", TTipoColuna::Inteiro, false, MaiorValorCentavos, 0},
    {"pagamentos", "dispensado", TTipoColuna::Inteiro, false, MaiorValorCentavos, 0},
    {"pagamentos", "motivo_dispensa", TTipoColuna::Texto, false, LimiteObservacaoPagamento, 0},
    {"estornos", "pagamento_id", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"estornos", "motivo", TTipoColuna::Texto, false, LimiteMotivoEstorno, 0},
    {"estornos", "estornado_em", TTipoColuna::Momento, false, 0, 0},
    {"vencimentos", "dia", TTipoColuna::Texto, false, 10, 0},
    {"vencimentos", "notas", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"vencimentos", "centavos", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"vencimentos", "pago", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"vencimentos", "pagas", TTipoColuna::Inteiro, false, kMaiorId, 0},
    {"vencimentos", "centavos_pagas", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"vencimentos", "sem_pagamento", TTipoColuna::Inteiro, false, kMaiorId, 0},
    {"vencimentos", "centavos_sem_pagamento", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"encargos_vencimentos", "dia", TTipoColuna::Texto, false, 10, 0},
    {"encargos_vencimentos", "notas", TTipoColuna::Inteiro, false, kMaiorId, 1},
    {"encargos_vencimentos", "base", TTipoColuna::Inteiro, false, INT64_MAX, INT64_MIN},
    {"encargos_vencimentos", "taxa", TTipoColuna::Inteiro, false, INT64_MAX, 0},
    {"sqlite_sequence", "name", TTipoColuna::Texto, false, 10, 0},
    {"sqlite_sequence", "seq", TTipoColuna::Inteiro, false, kMaiorId, 0},
};

constexpr const char* kSomasConferidas[] = {
    R"(SELECT 1 FROM notas n WHERE n.pago IS NOT (SELECT
        coalesce(sum(p.centavos - p.multa_paga - p.juros_pagos), 0)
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
    // The sums by due date, each way: none kept that the notes do not make,
    // none the notes make that is not kept.
    R"(WITH somas AS (SELECT coalesce(vencimento, ''), count(*), sum(centavos), sum(pago),
        count(*) FILTER (WHERE pago >= centavos),
        coalesce(sum(centavos) FILTER (WHERE pago >= centavos), 0),
        count(*) FILTER (WHERE pago = 0 AND pago < centavos),
        coalesce(sum(centavos) FILTER (WHERE pago = 0 AND pago < centavos), 0)
        FROM notas GROUP BY 1)
        SELECT 1 FROM (SELECT * FROM vencimentos EXCEPT SELECT * FROM somas)
        UNION ALL SELECT 1 FROM (SELECT * FROM somas EXCEPT SELECT * FROM vencimentos) LIMIT 1)",
    // The charges' sums by effective due date, each way.
    R"(WITH somas AS (SELECT vencimento_efetivo, count(*), sum(encargos_base),
        sum((centavos - pago) * encargo_juros) FROM notas
        WHERE vencimento_efetivo IS NOT NULL AND pago < centavos
        AND (encargo_multa > 0 OR encargo_juros > 0) GROUP BY 1)
        SELECT 1 FROM (SELECT * FROM encargos_vencimentos EXCEPT SELECT * FROM somas)
        UNION ALL SELECT 1 FROM (SELECT * FROM somas EXCEPT SELECT * FROM encargos_vencimentos)
        LIMIT 1)",
    // A note's effective due date is its due date or a few days after it.
    R"(SELECT 1 FROM notas WHERE vencimento_efetivo IS NOT NULL AND (vencimento IS NULL
        OR vencimento_efetivo < vencimento OR vencimento_efetivo > date(vencimento, '+10 days'))
        LIMIT 1)",
    // The key by which numbers sort, as the program makes it.
    "SELECT 1 FROM notas WHERE numero_ordem IS NOT ordem_numero(numero_busca) LIMIT 1",
    R"(SELECT 1 FROM sqlite_sequence WHERE name NOT IN ('notas', 'pagamentos')
        OR seq < (SELECT coalesce(max(id), 0) FROM notas) AND name = 'notas'
        OR seq < (SELECT coalesce(max(id), 0) FROM pagamentos) AND name = 'pagamentos'
        LIMIT 1)",
};

// The SQL function ordem_numero(numero): ChaveOrdemNumero of the text, by
// which the list sorts numbers (version 8 keeps it with each note). Only
// statements of the program call it (not a trigger or a view of the file).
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

} // namespace

namespace RegistroSqlite {

int DefinirFuncoes(sqlite3* db) {
    return sqlite3_create_function_v2(db, "ordem_numero", 1,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                      nullptr, &OrdemNumero, nullptr, nullptr, nullptr);
}

int MigrarBanco(sqlite3* db, int alvo) {
    if (const int codigo = DefinirFuncoes(db); codigo != SQLITE_OK) {
        return codigo;
    }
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

std::span<const TColunaConferida> ColunasConferidas() {
    return kColunas;
}

std::span<const char* const> SomasConferidas() {
    return kSomasConferidas;
}

} // namespace RegistroSqlite
