#pragma once
// What the register's tests share: notes made to measure, a register file in
// a temporary folder, and reading that file as it is on disk, apart from the
// library under test.

#include "nota/exemplo/uNotaExemplo.h"
#include "registro/uRegistroSqlite.h"
#include "tests/comum/uArquivosTeste.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failures.
inline void PrintTo(const TTotal& total, std::ostream* saida) {
    *saida << total.Quantidade << " nota(s), " << total.Centavos << " centavos, saldo "
           << total.Saldo;
}
inline void PrintTo(const TTotaisNotas& totais, std::ostream* saida) {
    *saida << "mostradas ";
    PrintTo(totais.Mostradas, saida);
    *saida << "; vencidas ";
    PrintTo(totais.Vencidas, saida);
}
inline void PrintTo(const TCliente& cliente, std::ostream* saida) {
    *saida << cliente.Nome << " | " << cliente.CpfCnpj << " | " << cliente.Endereco;
}

// The sample note with another number, issuer and amount.
inline TDadosNota NotaDe(const std::string& numero, const std::string& emitente,
                         const std::string& documento, int64_t centavos,
                         std::optional<QDate> vencimento = QDate(2026, 12, 14)) {
    TDadosNota nota = NotaExemplo();
    nota.Numero = numero;
    nota.EmitenteNome = emitente;
    nota.EmitenteCpfCnpj = documento;
    nota.Centavos = centavos;
    nota.DataVencimento = vencimento;
    return nota;
}

// The refusal a payment or reversal throws; fails the test when it throws
// none.
template <typename F> std::optional<TRecusaPagamento> RecusaDe(F&& acao) {
    try {
        acao();
    } catch (const ERecusaPagamento& e) {
        return TRecusaPagamento{e.Campo(), e.what()};
    }
    ADD_FAILURE() << "nada recusado";
    return std::nullopt;
}

inline TTrabalhoImpresso Avulsa(const TDadosNota& nota, const std::string& impressora = "PDF") {
    return TrabalhoAvulso(nota, impressora);
}

// The rows a statement answers from the file, each value as text ("NULL"
// for none), read through a connection of the test's own that is closed
// before this returns.
using TLinhas = std::vector<std::vector<std::string>>;
inline TLinhas Consultar(const std::string& caminho, const QString& sql) {
    static int conexoes = 0;
    const QString nome = QStringLiteral("teste-%1").arg(++conexoes);
    TLinhas linhas;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(QString::fromStdString(caminho));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery consulta(db);
        EXPECT_TRUE(consulta.exec(sql)) << consulta.lastError().text().toStdString();
        while (consulta.next()) {
            std::vector<std::string> linha;
            for (int i = 0; i < consulta.record().count(); ++i) {
                const QVariant valor = consulta.value(i);
                linha.push_back(valor.isNull() ? std::string("NULL")
                                               : valor.toString().toStdString());
            }
            linhas.push_back(std::move(linha));
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return linhas;
}

// The single value of a statement, as text.
inline std::string ConsultarValor(const std::string& caminho, const QString& sql) {
    const TLinhas linhas = Consultar(caminho, sql);
    if (linhas.size() != 1 || linhas[0].size() != 1) {
        ADD_FAILURE() << sql.toStdString() << ": " << linhas.size() << " linhas";
        return {};
    }
    return linhas[0][0];
}

// The numbers of a list, in its order.
inline std::vector<std::string> Numeros(const std::vector<TNotaRegistrada>& notas) {
    std::vector<std::string> numeros;
    for (const TNotaRegistrada& nota : notas) {
        numeros.push_back(nota.Dados.Numero);
    }
    return numeros;
}

// A register file quiravel.db in a temporary folder of its own.
struct TPastaRegistro {
    TPastaTemporaria Pasta;
    std::string Caminho = Pasta.Caminho("quiravel.db");
};
