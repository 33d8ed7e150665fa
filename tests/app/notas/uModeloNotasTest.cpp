// The lists of the window "Notas emitidas" as Qt's item views see them: the
// model checked by QAbstractItemModelTester at every step a view takes.

#include "app/notas/uModeloNotas.h"

#include "app/notas/uDialogoVencidas.h"
#include "nota/exemplo/uNotaExemplo.h"
#include "platform/core/uRelogio.h"
#include "registro/uRegistroSqlite.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// More notes than a page holds, some overdue on the fixed day, some paid.
class ModeloNotasTeste : public testing::Test {
protected:
    static constexpr int Quantidade = TModeloNotas::TamanhoPagina * 2 + 17;

    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        for (int i = 0; i < Quantidade; ++i) {
            TDadosNota nota = NotaExemplo();
            nota.Numero = std::to_string(1000 + i);
            nota.EmitenteNome = i % 3 == 0 ? "ANA LIMA" : "BRUNO SOUZA";
            nota.Centavos = 1000 + i * 7;
            nota.DataVencimento = QDate(2026, 12, 1).addDays(i % 90);
            const std::vector<int64_t> ids = registro.Registrar(TrabalhoAvulso(nota, "PDF"));
            if (i % 5 == 0) {
                registro.RegistrarPagamento(ids.front(), nota.Centavos / 2, QDate(2026, 12, 2), "");
            }
        }
    }

    // Every row a view would read, by fetching page after page.
    static void LerTudo(QAbstractItemModel& modelo) {
        while (modelo.canFetchMore({})) {
            modelo.fetchMore({});
        }
    }

    const TRelogioFixo relogio{QDateTime(QDate(2027, 1, 5), QTime(10, 0))};
    QTemporaryDir pasta;
    TRegistroSqlite registro{pasta.filePath(QStringLiteral("quiravel.db")).toStdString()};
};

TEST_F(ModeloNotasTeste, PaginasOrdemFiltroERecargaSaoDeUmModeloValido) {
    TModeloNotas modelo(registro);
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The pages are asked for as a view asks, once it has taken each change;
    // the tester's own fetchMore would ask inside the reset's signal.
    tester.setUseFetchMore(false);
    ASSERT_TRUE(modelo.DefinirFiltro({}));
    EXPECT_EQ(modelo.rowCount(), TModeloNotas::TamanhoPagina);
    LerTudo(modelo);
    EXPECT_EQ(modelo.rowCount(), Quantidade);

    for (int coluna = 0; coluna < modelo.columnCount(); ++coluna) {
        modelo.sort(coluna, Qt::AscendingOrder);
        modelo.sort(coluna, Qt::DescendingOrder);
    }
    modelo.sort(-1, Qt::DescendingOrder); // back to the register's own order

    TFiltroNotas filtro;
    filtro.Texto = "ANA";
    ASSERT_TRUE(modelo.DefinirFiltro(filtro));
    filtro.Situacao = TFiltroSituacao::Vencidas;
    ASSERT_TRUE(modelo.DefinirFiltro(filtro));
    filtro.Texto = "ninguém";
    ASSERT_TRUE(modelo.DefinirFiltro(filtro));
    EXPECT_EQ(modelo.rowCount(), 0);

    ASSERT_TRUE(modelo.DefinirFiltro({}));
    LerTudo(modelo);
    TDadosNota nova = NotaExemplo();
    nova.Numero = "9999";
    registro.Registrar(TrabalhoAvulso(nova, "PDF"));
    // Read again as far as it was read; the note beyond is one page away.
    ASSERT_TRUE(modelo.Recarregar());
    EXPECT_EQ(modelo.rowCount(), Quantidade);
    LerTudo(modelo);
    EXPECT_EQ(modelo.rowCount(), Quantidade + 1);
}

TEST_F(ModeloNotasTeste, VencidasSaoDeUmModeloValido) {
    TModeloVencidas modelo(registro);
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    tester.setUseFetchMore(false);
    ASSERT_TRUE(modelo.DefinirFiltro(FiltroVencidas()));
    EXPECT_GT(modelo.rowCount(), 0);
    LerTudo(modelo);
    modelo.sort(TModeloVencidas::VDiasAtraso, Qt::AscendingOrder); // the register's order stays
    ASSERT_TRUE(modelo.Recarregar());
}

// The customers who owe, as the overdue view lists them: a valid model
// through its resets, each row's texts and alignments as the view paints them
// (the notes of no customer last, without name or document).
TEST(ModeloDevedores, MostraCadaDevedorComoAVistaPinta) {
    TModeloDevedores modelo;
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(modelo.rowCount(), 0);
    modelo.Definir({{"ANA LIMA", "11144477735", {3, 450000, 250050}, {1, 150000, 150000}, 345},
                    {"", "", {1, 9900, 9900}, {1, 9900, 9900}}});
    ASSERT_EQ(modelo.rowCount(), 2);
    ASSERT_EQ(modelo.columnCount(), TModeloDevedores::ColunasDevedores);
    const auto linha = [&modelo](int l) {
        std::vector<std::string> textos;
        for (int c = 0; c < modelo.columnCount(); ++c) {
            textos.push_back(modelo.index(l, c).data().toString().toStdString());
        }
        return textos;
    };
    EXPECT_EQ(linha(0), (std::vector<std::string>{"ANA LIMA", "111.444.777-35", "2.500,50",
                                                  "1.500,00", "2.503,95"}));
    EXPECT_EQ(linha(1), (std::vector<std::string>{"", "", "99,00", "99,00", "99,00"}));
    std::vector<std::string> titulos;
    std::vector<bool> aDireita;
    for (int c = 0; c < modelo.columnCount(); ++c) {
        titulos.push_back(modelo.headerData(c, Qt::Horizontal).toString().toStdString());
        aDireita.push_back((modelo.index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                            Qt::AlignRight) != 0);
    }
    EXPECT_EQ(titulos, (std::vector<std::string>{"Emitente", "CPF/CNPJ", "Em aberto", "Vencido",
                                                 "Valor atualizado"}));
    EXPECT_EQ(aDireita, (std::vector<bool>{false, false, true, true, true}));
    modelo.Definir({});
    EXPECT_EQ(modelo.rowCount(), 0);
}

} // namespace
