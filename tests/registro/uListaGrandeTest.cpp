// The list of a register with thousands of notes, where a page is read along
// an index until it is full (each order's own, the issuers' in the order of
// their names or documents, the situations one after the other) and a
// search's issuers are found once, or those not found when they are fewer.
// Each page must be the rows of the whole list sorted in one statement, and
// the totals those of the notes as C++ judges them.
#include "nota/uCarne.h"
#include "platform/core/uRelogio.h"
#include "registro/uBusca.h"
#include "registro/uRegistroSqlite.h"
#include "registro/uSituacao.h"
#include "tests/registro/uRegistroTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const QDate kHoje(2026, 6, 15);

// 800 jobs from 240 issuers (a carnê of 12, or a single note), over three
// years up to a month after today; about half the issuers are SILVA, two
// share a name with different documents, one has no document; a fifth of
// the notes is paid off, some in part, one payment reversed.
class ListaGrande : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<TPastaRegistro>();
        TRegistroSqlite registro(pasta_->Caminho);
        const char* const nomes[] = {"MARIA", "JOSÉ", "ANA", "JOÃO", "PEDRO", "LÚCIA"};
        const char* const sobrenomes[] = {"SILVA", "SOUZA", "LIMA", "COSTA"};
        for (int i = 0; i < 800; ++i) {
            const int emitente = (i * 7) % 240;
            const QDate emissao = kHoje.addDays(-1180 + i * 3 / 2);
            const TRelogioFixo relogio(emissao);
            // Sobrenome SILVA for the even issuers but a few.
            const std::string sobrenome =
                sobrenomes[emitente % 2 == 0 && emitente % 10 != 0 ? 0 : 1 + emitente % 3];
            TDadosNota nota =
                NotaDe(std::to_string(i + 1),
                       std::string(nomes[emitente % 6]) + " " + sobrenome + " " +
                           std::to_string(emitente / 12),
                       emitente == 7 ? std::string() : "DOC" + std::to_string(1000 + emitente),
                       1000 + (i * 37) % 5000, emissao.addDays(30));
            if (emitente == 8) {
                // The same name as issuer 4, another document.
                nota.EmitenteNome = "ANA SILVA 0";
            }
            nota.DataEmissao = emissao;
            if (i % 3 == 0) {
                registro.Registrar(Avulsa(nota));
            } else {
                TOpcoesCarne opcoes;
                opcoes.Parcelas = 12;
                registro.Registrar(TrabalhoCarne(NotasCarne(nota, opcoes), "PDF"));
            }
        }
        std::vector<TNotaRegistrada> notas;
        registro.ParaCada({}, [&](const TNotaRegistrada& n) { notas.push_back(n); });
        for (std::size_t i = 0; i < notas.size(); i += 5) {
            const TNotaRegistrada& nota = notas[i];
            const QDate dia = *nota.Dados.DataEmissao;
            if (dia > kHoje) {
                continue;
            }
            const TRelogioFixo relogio(dia);
            const int64_t parte = i % 15 == 0 ? nota.Dados.Centavos / 2 : nota.Dados.Centavos;
            const int64_t id = registro.RegistrarPagamento(nota.Id, parte, dia, "");
            if (i % 100 == 0) {
                registro.EstornarPagamento(id, "Cheque devolvido");
            }
        }
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    TRegistroSqlite registro_{pasta_->Caminho};
    static std::unique_ptr<TPastaRegistro> pasta_;
};
std::unique_ptr<TPastaRegistro> ListaGrande::pasta_;

std::vector<int64_t> Ids(const std::vector<TNotaRegistrada>& notas) {
    std::vector<int64_t> ids;
    for (const TNotaRegistrada& nota : notas) {
        ids.push_back(nota.Id);
    }
    return ids;
}

// The whole list in one statement, sorted by SQLite.
std::vector<int64_t> Inteira(TRegistroSqlite& registro, const TFiltroNotas& filtro) {
    std::vector<int64_t> ids;
    registro.ParaCada(filtro, [&](const TNotaRegistrada& nota) { ids.push_back(nota.Id); });
    return ids;
}

// Pages at the top, across the middle and at the end, against the whole list.
void ConferirPaginas(TRegistroSqlite& registro, const TFiltroNotas& filtro,
                     const std::string& caso) {
    const std::vector<int64_t> inteira = Inteira(registro, filtro);
    const int64_t total = static_cast<int64_t>(inteira.size());
    for (const int64_t inicio :
         {int64_t{0}, total / 3, total / 2 + 7, std::max<int64_t>(0, total - 60)}) {
        const auto fim = inteira.begin() + std::min(total, inicio + 100);
        const std::vector<int64_t> esperada(inteira.begin() + std::min(total, inicio), fim);
        EXPECT_EQ(Ids(registro.Listar(filtro, inicio, 100)), esperada)
            << caso << ", from row " << inicio << " of " << total;
    }
}

const char* const kTextos[] = {"", "a", "silva", "maria silva 1", "doc11", "1", "xyz"};

TEST_F(ListaGrande, CadaOrdemPaginaComoAListaInteira) {
    const TRelogioFixo hoje(kHoje);
    for (const char* texto : {"", "a", "silva", "1"}) {
        for (const TColunaNotas coluna :
             {TColunaNotas::Impressao, TColunaNotas::Numero, TColunaNotas::Emitente,
              TColunaNotas::CpfCnpj, TColunaNotas::Emissao, TColunaNotas::Vencimento,
              TColunaNotas::Valor, TColunaNotas::Situacao, TColunaNotas::Saldo}) {
            for (const bool decrescente : {false, true}) {
                TFiltroNotas filtro;
                filtro.Texto = texto;
                filtro.Ordem = coluna;
                filtro.Decrescente = decrescente;
                ConferirPaginas(registro_, filtro,
                                "text \"" + std::string(texto) + "\", column " +
                                    std::to_string(static_cast<int>(coluna)) +
                                    (decrescente ? " descending" : " ascending"));
            }
        }
    }
}

// Sorted by situation under every situation's filter: the situations one
// after the other, each from where the page starts in it.
TEST_F(ListaGrande, OrdemDaSituacaoEmCadaFiltro) {
    const TRelogioFixo hoje(kHoje);
    for (const char* texto : {"", "silva"}) {
        for (const TFiltroSituacao situacao :
             {TFiltroSituacao::Todas, TFiltroSituacao::EmAberto, TFiltroSituacao::Vencidas,
              TFiltroSituacao::PagasEmParte, TFiltroSituacao::Pagas, TFiltroSituacao::AReceber}) {
            for (const bool decrescente : {false, true}) {
                TFiltroNotas filtro;
                filtro.Texto = texto;
                filtro.Situacao = situacao;
                filtro.Ordem = TColunaNotas::Situacao;
                filtro.Decrescente = decrescente;
                ConferirPaginas(registro_, filtro,
                                "text \"" + std::string(texto) + "\", situation " +
                                    std::to_string(static_cast<int>(situacao)));
            }
        }
    }
}

// What a search finds and its totals, as C++ judges each note: its issuer's
// name or document holds the text, or its number starts with it.
TEST_F(ListaGrande, TotaisDaBuscaComoCadaNota) {
    const TRelogioFixo hoje(kHoje);
    std::vector<TNotaRegistrada> todas;
    registro_.ParaCada({}, [&](const TNotaRegistrada& n) { todas.push_back(n); });
    ASSERT_GT(todas.size(), 6000U);
    for (const char* texto : kTextos) {
        const QString busca = TextoBusca(texto);
        const QString documento = ChaveDocumento(texto);
        const bool temDigito =
            std::any_of(busca.begin(), busca.end(), [](QChar c) { return c.isDigit(); });
        for (const TFiltroSituacao situacao :
             {TFiltroSituacao::Todas, TFiltroSituacao::EmAberto, TFiltroSituacao::Vencidas,
              TFiltroSituacao::PagasEmParte, TFiltroSituacao::Pagas, TFiltroSituacao::AReceber}) {
            TTotal mostradas;
            TTotal vencidas;
            for (const TNotaRegistrada& nota : todas) {
                const bool achada =
                    busca.isEmpty() || TextoBusca(nota.Dados.EmitenteNome).contains(busca) ||
                    (temDigito && ChaveDocumento(nota.Dados.EmitenteCpfCnpj).contains(documento)) ||
                    TextoBusca(nota.Dados.Numero).startsWith(busca);
                const TSituacao s =
                    Situacao(nota.Dados.Centavos, nota.Pago, nota.Dados.DataVencimento, kHoje);
                if (!achada || !FiltroMostra(situacao, s)) {
                    continue;
                }
                const TTotal deste{1, nota.Dados.Centavos, nota.Dados.Centavos - nota.Pago};
                mostradas = {mostradas.Quantidade + 1, mostradas.Centavos + deste.Centavos,
                             mostradas.Saldo + deste.Saldo};
                if (s == TSituacao::Vencida) {
                    vencidas = {vencidas.Quantidade + 1, vencidas.Centavos + deste.Centavos,
                                vencidas.Saldo + deste.Saldo};
                }
            }
            TFiltroNotas filtro;
            filtro.Texto = texto;
            filtro.Situacao = situacao;
            const TTotaisNotas totais = registro_.Totais(filtro);
            const std::string caso = "text \"" + std::string(texto) + "\", situation " +
                                     std::to_string(static_cast<int>(situacao));
            EXPECT_EQ(totais.Mostradas, mostradas) << caso;
            if (std::string(texto) == "silva" && situacao == TFiltroSituacao::Todas) {
                // Found by fewer than half the issuers, yet too many to be
                // sorted once found: read along each order's index.
                EXPECT_GT(mostradas.Quantidade, 2000) << caso;
            }
            // Only the lists that hold overdue notes count them apart.
            if (FiltroMostra(situacao, TSituacao::Vencida)) {
                EXPECT_EQ(totais.Vencidas, vencidas) << caso;
            }
            EXPECT_EQ(static_cast<int64_t>(Inteira(registro_, filtro).size()), mostradas.Quantidade)
                << caso;
        }
    }
}

// A search found once is found again after the register changes: a new
// note of a new issuer, and a payment, show at the next keystroke.
TEST(BuscaGuardada, SegueOsRegistrosNovos) {
    TPastaRegistro pasta;
    TRegistroSqlite registro(pasta.Caminho);
    const TRelogioFixo hoje(kHoje);
    const auto nota = [](const std::string& numero, const std::string& nome, int64_t centavos) {
        TDadosNota dados = NotaDe(numero, nome, "", centavos, kHoje.addDays(10));
        dados.DataEmissao = kHoje;
        return Avulsa(dados);
    };
    registro.Registrar(nota("1", "MARIA SILVA", 1000));
    TFiltroNotas filtro;
    filtro.Texto = "silva";
    EXPECT_EQ(registro.Totais(filtro).Mostradas, (TTotal{1, 1000, 1000}));
    const int64_t id = registro.Registrar(nota("2", "JOÃO SILVA", 2000))[0];
    EXPECT_EQ(registro.Totais(filtro).Mostradas, (TTotal{2, 3000, 3000}));
    registro.RegistrarPagamento(id, 500, kHoje, "");
    EXPECT_EQ(registro.Totais(filtro).Mostradas, (TTotal{2, 3000, 2500}));
    // Another copy's note, through a register object of its own.
    TRegistroSqlite outra(pasta.Caminho);
    outra.Registrar(nota("3", "ANA SILVA", 4000));
    EXPECT_EQ(registro.Totais(filtro).Mostradas, (TTotal{3, 7000, 6500}));
    EXPECT_EQ(registro.Listar(filtro, 0, 10).size(), 3U);
}

} // namespace
