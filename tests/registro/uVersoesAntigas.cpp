/*
 * Builds register files in two older layouts by running fixed SQL scripts through the SQLite C
 * API. The version 2 builder runs the version 1 builder on the same path and then adds its own
 * tables and rows, so the path must not already hold these tables. Each script is one transaction
 * that sets user_version just before it commits. Ids are written out by hand, and later rows point
 * at earlier ones through them. Nothing is returned to the caller: failures show up as GoogleTest
 * failures.
 */
#include "tests/registro/uVersoesAntigas.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

// The return type has to stay void, because ASSERT_EQ returns without a value. It leaves this
// function only, so a caller carries on after a failed open.
void ExecutarSql(const std::string& caminho, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file when it does not exist, which is how a new register starts.
    ASSERT_EQ(sqlite3_open(caminho.c_str(), &db), SQLITE_OK);
    char* erro = nullptr;
    // One call runs all the statements in order and stops at the first error. EXPECT, not ASSERT,
    // lets the release and the close below still happen. On success erro stays null, and streaming
    // a null char pointer is not allowed, hence the empty text.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
    // SQLite allocates the message, so its own function must release it; null is accepted.
    sqlite3_free(erro);
    // Closing rolls back a transaction left open, so a script that stops before its COMMIT leaves
    // the file as it was.
    sqlite3_close(db);
}

// The issuer goes in with totals 0 and 0, and the trigger, which must exist before the note is
// inserted, raises them to 1 note and 12345 centavos. Writing the totals by hand as well would
// count the note twice.
void RegistroVersao1(const std::string& caminho) {
    ExecutarSql(caminho, R"(
        BEGIN;
        CREATE TABLE clientes (
            id INTEGER PRIMARY KEY,
            chave TEXT NOT NULL UNIQUE,
            nome TEXT NOT NULL,
            nome_busca TEXT NOT NULL,
            cpf_cnpj TEXT NOT NULL,
            endereco TEXT NOT NULL,
            atualizado_em TEXT NOT NULL
        );
        CREATE INDEX clientes_nome_busca ON clientes (nome_busca);
        CREATE TABLE emitentes (
            id INTEGER PRIMARY KEY,
            nome_busca TEXT NOT NULL,
            documento_chave TEXT NOT NULL,
            notas INTEGER NOT NULL DEFAULT 0,
            centavos INTEGER NOT NULL DEFAULT 0,
            UNIQUE (nome_busca, documento_chave)
        );
        CREATE TABLE trabalhos (
            id INTEGER PRIMARY KEY,
            impresso_em TEXT NOT NULL,
            impressora TEXT NOT NULL
        );
        CREATE TABLE notas (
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
        );
        CREATE TRIGGER notas_somam_no_emitente AFTER INSERT ON notas BEGIN
            UPDATE emitentes SET notas = notas + 1, centavos = centavos + NEW.centavos
                WHERE id = NEW.emitente_id;
        END;
        CREATE INDEX notas_lista ON notas (trabalho_id DESC, id, emitente_id, numero_busca,
                                           vencimento);
        CREATE INDEX notas_emitente ON notas (emitente_id, trabalho_id, vencimento, centavos,
                                              numero_busca, emissao);
        CREATE INDEX notas_numero ON notas (numero_busca, emitente_id, vencimento, centavos);
        CREATE INDEX notas_vencimento ON notas (vencimento, emitente_id, numero_busca, centavos);
        CREATE INDEX notas_cliente ON notas (cliente_id);
        INSERT INTO clientes VALUES (1, 'D52998224725', 'Ana Lima', 'ANA LIMA', '529.982.247-25',
                                     'Rua Um', '2025-05-02T10:00:00');
        INSERT INTO emitentes VALUES (1, 'ANA LIMA', '52998224725', 0, 0);
        INSERT INTO trabalhos VALUES (1, '2025-05-02T10:00:00', 'Loja');
        INSERT INTO notas VALUES (1, 1, 1, 1, '77', '77', '2025-05-02', '2025-06-02', 12345,
                                  'CENTO E VINTE E TRÊS REAIS E QUARENTA E CINCO CENTAVOS***',
                                  'Loja Boa', '11.222.333/0001-81', 'Recife', 'Ana Lima',
                                  '529.982.247-25', 'Rua Um', NULL, NULL);
        PRAGMA user_version = 1;
        PRAGMA application_id = 1364345174;
        COMMIT;
    )");
}

void RegistroVersao2(const std::string& caminho) {
    // Must come first: the script below uses note 1, client 1 and issuer 1 from it, and numbers
    // its own jobs from 2.
    RegistroVersao1(caminho);
    // The version 1 trigger still fires here. Issuer 2 ends with 2 notes and 10000 centavos,
    // issuer 1 with 2 notes and 12345 + 20000 = 32345. Job 2 holds only the second copy of note 1,
    // which adds nothing to the totals.
    ExecutarSql(caminho, R"(
        BEGIN;
        CREATE TABLE segundas_vias (
            id INTEGER PRIMARY KEY,
            nota_id INTEGER NOT NULL REFERENCES notas (id),
            trabalho_id INTEGER NOT NULL REFERENCES trabalhos (id)
        );
        CREATE INDEX segundas_vias_nota ON segundas_vias (nota_id);
        CREATE INDEX segundas_vias_trabalho ON segundas_vias (trabalho_id);
        INSERT INTO trabalhos VALUES (2, '2025-05-20T16:00:00', 'Loja');
        INSERT INTO segundas_vias VALUES (1, 1, 2);
        INSERT INTO clientes VALUES (2, 'NBRUNO DIAS', 'Bruno Dias', 'BRUNO DIAS', '', 'Rua Dois',
                                     '2025-06-10T11:00:00');
        INSERT INTO emitentes VALUES (2, 'BRUNO DIAS', '', 0, 0);
        INSERT INTO trabalhos VALUES (3, '2025-06-10T11:00:00', 'Loja');
        INSERT INTO notas VALUES (2, 3, 2, 2, '78-1/2', '78-1/2', '2025-06-10', '2025-07-10', 5000,
                                  'CINQUENTA REAIS***', 'Loja Boa', '11.222.333/0001-81',
                                  'Recife', 'Bruno Dias', '', 'Rua Dois', 1, 2);
        INSERT INTO notas VALUES (3, 3, 2, 2, '78-2/2', '78-2/2', '2025-06-10', '2025-08-10', 5000,
                                  'CINQUENTA REAIS***', 'Loja Boa', '11.222.333/0001-81',
                                  'Recife', 'Bruno Dias', '', 'Rua Dois', 2, 2);
        INSERT INTO trabalhos VALUES (4, '2025-06-10T11:30:00', 'Loja');
        INSERT INTO notas VALUES (4, 4, 1, 1, '79', '79', '2025-06-10', NULL, 20000,
                                  'DUZENTOS REAIS***', 'Loja Boa', '11.222.333/0001-81',
                                  'Recife', 'Ana Lima', '529.982.247-25', 'Rua Um', NULL, NULL);
        PRAGMA user_version = 2;
        COMMIT;
    )");
}
