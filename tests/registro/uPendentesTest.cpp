// The jobs kept aside while the register cannot be written, on real files:
// kept in order with every text as printed, recorded once the register can
// be written again (a read-only file, another process holding it), each
// once, also after the program stopped between recording a job and taking
// it out of the file; a folder that refuses the file; a damaged file put
// aside whole and nothing of it recorded.
#include "registro/uPendentes.h"

#include "nota/uCarne.h"
#include "platform/core/uArquivoIni.h"
#include "platform/core/uRelogio.h"
#include "registro/uRegistroSqlite.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uProcessoTeste.h"
#include "tests/comum/uTroca.h"
#include "tests/registro/uRegistroTeste.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

// Readable failures, and notes compared field by field.
inline void PrintTo(const TNotaImpressa& nota, std::ostream* saida) {
    *saida << nota.Dados.Numero << " " << nota.Parcela << "/" << nota.Parcelas;
}

inline bool operator==(const TNotaImpressa& a, const TNotaImpressa& b) {
    const TDadosNota& x = a.Dados;
    const TDadosNota& y = b.Dados;
    return a.Parcela == b.Parcela && a.Parcelas == b.Parcelas && x.Numero == y.Numero &&
           x.DataEmissao == y.DataEmissao && x.DataVencimento == y.DataVencimento &&
           x.Centavos == y.Centavos && x.CredorNome == y.CredorNome &&
           x.CredorCpfCnpj == y.CredorCpfCnpj && x.PracaPagamento == y.PracaPagamento &&
           x.EmitenteNome == y.EmitenteNome && x.EmitenteCpfCnpj == y.EmitenteCpfCnpj &&
           x.EmitenteEndereco == y.EmitenteEndereco && x.MoedaSingular == y.MoedaSingular &&
           x.MoedaPlural == y.MoedaPlural;
}

namespace {

using namespace std::chrono_literals;

// A job as the window hands it over: its key and moment of printing.
TTrabalhoImpresso Trabalho(TTrabalhoImpresso trabalho, const QDateTime& momento) {
    trabalho.Chave = NovaChaveTrabalho();
    trabalho.ImpressoEm = momento;
    return trabalho;
}

// A note whose texts hold what a plain file would lose or misread: blanks at
// the ends, accents, the file's own signs, a quote, an emoji.
TTrabalhoImpresso NotaDificil() {
    TDadosNota nota = NotaDe(" 0012 ", "  JOÃO \"ZÉ\" D'ÁVILA; =1+1 % 😀 ", "529.982.247-25", 123456,
                             std::nullopt);
    nota.DataEmissao.reset();
    nota.EmitenteEndereco = "[RUA] ;comentário\tCOM TAB";
    nota.CredorNome = "";
    return Trabalho(Avulsa(nota, "Impressora \"da loja\" ção"),
                    QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
}

TTrabalhoImpresso Carne3() {
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 3;
    return Trabalho(TrabalhoCarne(NotasCarne(NotaDe("500", "Bruno Dias", "111.444.777-35", 100000,
                                                    QDate(2027, 1, 10)),
                                             opcoes),
                                  "/home/loja/carnê.pdf"),
                    QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
}

int64_t QuantasNotas(const std::string& caminho) {
    return std::stoll(ConsultarValor(caminho, QStringLiteral("SELECT count(*) FROM notas")));
}

// A register file with one note, and the kept jobs' file beside it.
struct TPastaPendentes {
    TPastaRegistro Registro;
    std::string Caminho = Registro.Pasta.Caminho("quiravel-pendentes.ini");
    TPastaPendentes() {
        TRegistroSqlite(Registro.Caminho).Registrar(Avulsa(NotaDe("1", "Ana", "", 1000)));
    }
};

TEST(Pendentes, CaminhoAoLadoDasConfiguracoes) {
    EXPECT_EQ(CaminhoPendentes("/home/joão/Área de Trabalho/quiravel.ini"),
              "/home/joão/Área de Trabalho/quiravel-pendentes.ini");
    EXPECT_EQ(CaminhoPendentes("C:\\Users\\João\\AppData\\Roaming\\Quiravel\\quiravel.ini"),
              "C:\\Users\\João\\AppData\\Roaming\\Quiravel\\quiravel-pendentes.ini");
    EXPECT_EQ(CaminhoPendentes("quiravel.ini"), "quiravel-pendentes.ini");
}

TEST(Pendentes, GuardadosComoImpressos) {
    const std::vector<TTrabalhoImpresso> trabalhos = {NotaDificil(), Carne3()};
    const std::string texto = TextoPendentes(trabalhos);
    const std::vector<TTrabalhoImpresso> lidos = LerPendentes(texto);
    ASSERT_EQ(lidos.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lidos[i].Chave, trabalhos[i].Chave);
        EXPECT_EQ(lidos[i].Impressora, trabalhos[i].Impressora);
        EXPECT_EQ(lidos[i].ImpressoEm, trabalhos[i].ImpressoEm);
        EXPECT_EQ(lidos[i].Notas, trabalhos[i].Notas);
    }
    EXPECT_EQ(lidos[1].Notas.at(2).Parcela, 3);
    // Plain ASCII lines, one setting each.
    EXPECT_TRUE(std::all_of(texto.begin(), texto.end(),
                            [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_TRUE(LerPendentes("").empty());
}

// The late charges the notes printed with stay with their job, and are
// recorded with its notes; a job without any is written as the program's
// earlier versions wrote it, and such a file, which knew no charges, reads
// as jobs without them.
TEST(Pendentes, EncargosGuardadosComOTrabalho) {
    TTrabalhoImpresso comEncargos = Carne3();
    comEncargos.Encargos = {200, 100};
    TTrabalhoImpresso soJuros = NotaDificil();
    soJuros.Encargos = {0, 33};
    const std::string texto = TextoPendentes({comEncargos, soJuros});
    EXPECT_NE(texto.find("impresso_em=2026-12-14T10:00:00\r\nencargos=200;100\r\nnotas=3\r\n"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("\r\nencargos=0;33\r\n"), std::string::npos) << texto;
    const std::vector<TTrabalhoImpresso> lidos = LerPendentes(texto);
    ASSERT_EQ(lidos.size(), 2U);
    EXPECT_EQ(lidos[0].Encargos, (TEncargos{200, 100}));
    EXPECT_EQ(lidos[1].Encargos, (TEncargos{0, 33}));
    EXPECT_EQ(lidos[0].Notas, comEncargos.Notas);

    const std::string antigo = "[trabalho 0123456789abcdef0123456789abcdef]\r\n"
                               "impressora=Quiravel-PDF\r\n"
                               "impresso_em=2026-12-14T09:30:00\r\n"
                               "notas=1\r\n"
                               "nota1=77;2026-12-01;2026-12-14;15000;ANA;;S%C3%83O%20PAULO;"
                               "BRUNO;;;Real;Reais;0;0\r\n";
    const std::vector<TTrabalhoImpresso> velhos = LerPendentes(antigo);
    ASSERT_EQ(velhos.size(), 1U);
    EXPECT_EQ(velhos[0].Encargos, TEncargos{});
    EXPECT_EQ(velhos[0].Notas.at(0).Dados.PracaPagamento, "SÃO PAULO");
    EXPECT_EQ(TextoPendentes(velhos), antigo);

    // Recorded later, each note keeps the charges it printed with.
    TPastaPendentes pasta;
    TPendentes pendentes(pasta.Caminho);
    pendentes.Guardar(comEncargos);
    pendentes.Guardar(
        Trabalho(Avulsa(NotaDe("600", "Caio", "", 5000)), QDateTime::currentDateTime()));
    TRegistroSqlite registro(pasta.Registro.Caminho);
    EXPECT_EQ(pendentes.Enviar(registro).Registrados, 4);
    int comTermos = 0;
    for (const TNotaRegistrada& nota : registro.Listar({}, 0, 10)) {
        SCOPED_TRACE(nota.Dados.Numero);
        const bool doCarne = nota.Dados.Numero.rfind("500-", 0) == 0;
        const TEncargos esperados = doCarne ? TEncargos{200, 100} : TEncargos{};
        EXPECT_EQ(nota.Encargos, esperados);
        comTermos += doCarne;
    }
    EXPECT_EQ(comTermos, 3);
}

// The register's file made read-only: what printed is kept, in order; made
// writable again, every job is recorded once, in print order, with the
// moment it printed and every text as printed, and the file goes.
TEST(Pendentes, RegistroSomenteLeituraDepoisGravavel) {
    TPastaPendentes pasta;
    TPendentes pendentes(pasta.Caminho);
    const TTrabalhoImpresso primeiro = NotaDificil();
    const TTrabalhoImpresso segundo = Carne3();
    {
        const TSemPrivilegioArquivos semPrivilegio;
        const TModoTemporario somenteLeitura(pasta.Registro.Caminho, 0444);
        TRegistroSqlite registro(pasta.Registro.Caminho);
        EXPECT_EQ(registro.Listar({}, 0, 10).size(), 1U) << "still read";
        for (const TTrabalhoImpresso& t : {primeiro, segundo}) {
            EXPECT_THROW(registro.Registrar(t), ERegistro);
            EXPECT_EQ(pendentes.Guardar(t).Restantes, t.Chave == primeiro.Chave ? 1 : 4);
        }
        const TEnvioPendentes envio = pendentes.Enviar(registro);
        EXPECT_EQ(envio.Registrados, 0);
        EXPECT_EQ(envio.Restantes, 4);
        ASSERT_TRUE(envio.Erro);
        EXPECT_EQ(*envio.Erro, MensagemRegistro(sErroGravarRegistro, pasta.Registro.Caminho,
                                                &sMotivoSomenteLeitura));
        EXPECT_EQ(TextoEnvioPendentes(envio, pasta.Caminho),
                  *envio.Erro +
                      ". 4 notas impressas enquanto o registro não podia ser gravado "
                      "ainda esperam em \"" +
                      pasta.Caminho + "\" para ser registradas entre as notas emitidas.");
        // The same job handed over again is kept once.
        EXPECT_EQ(pendentes.Guardar(segundo).Restantes, 4);

        // The same register object, once the file can be written.
        ::chmod(pasta.Registro.Caminho.c_str(), 0644);
        const TRelogioFixo depois(QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
        const TEnvioPendentes feito = pendentes.Enviar(registro);
        EXPECT_EQ(feito.Registrados, 4);
        EXPECT_EQ(feito.Restantes, 0);
        EXPECT_FALSE(feito.Erro);
        EXPECT_EQ(
            TextoEnvioPendentes(feito, pasta.Caminho),
            "As 4 notas impressas enquanto o registro não podia ser gravado, guardadas em \"" +
                pasta.Caminho + "\", agora foram registradas entre as notas emitidas.");
    }
    EXPECT_FALSE(Existe(pasta.Caminho));
    TFiltroNotas ordem;
    ordem.Decrescente = false;
    TRegistroSqlite registro(pasta.Registro.Caminho);
    const std::vector<TNotaRegistrada> notas = registro.Listar(ordem, 0, 10);
    ASSERT_EQ(notas.size(), 5U);
    EXPECT_EQ(Numeros(notas),
              (std::vector<std::string>{"1", " 0012 ", "500-1/3", "500-2/3", "500-3/3"}));
    EXPECT_EQ(notas[1].Dados.EmitenteNome, primeiro.Notas[0].Dados.EmitenteNome);
    EXPECT_EQ(notas[1].Dados.EmitenteEndereco, primeiro.Notas[0].Dados.EmitenteEndereco);
    EXPECT_EQ(notas[1].Dados.DataEmissao, std::nullopt);
    EXPECT_EQ(notas[1].Impressora, primeiro.Impressora);
    EXPECT_EQ(notas[1].ImpressaEm, *primeiro.ImpressoEm) << "when it printed, not when recorded";
    EXPECT_EQ(notas[4].ImpressaEm, *segundo.ImpressoEm);
    EXPECT_EQ(notas[4].Parcela, 3);
    EXPECT_EQ(notas[4].ValorExtenso, TextoValorExtenso(segundo.Notas[2].Dados));

    // Nothing left: nothing more happens, and nothing is said.
    const TEnvioPendentes nada = pendentes.Enviar(registro);
    EXPECT_EQ(nada.Registrados + nada.Restantes, 0);
    EXPECT_EQ(TextoEnvioPendentes(nada, pasta.Caminho), "");
    EXPECT_EQ(QuantasNotas(pasta.Registro.Caminho), 5);
}

// Another process holds the register beyond the wait: the jobs stay kept and
// the file as it was; once it lets go, they are recorded.
TEST(Pendentes, OutroProcessoSegurandoORegistro) {
    TPastaPendentes pasta;
    TPendentes pendentes(pasta.Caminho);
    pendentes.Guardar(NotaDificil());
    const std::string antes = LerBytes(pasta.Caminho);
    const TTroca espera(DefinirEsperaRegistro, 100ms);
    TCano pronto;
    TCano solta;
    TFilho filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(pasta.Registro.Caminho.c_str(), &db);
        const bool segura = sqlite3_exec(db, "BEGIN EXCLUSIVE; DELETE FROM clientes", nullptr,
                                         nullptr, nullptr) == SQLITE_OK;
        pronto.Escrever();
        solta.Ler();
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(segura ? 0 : 1);
    }
    ASSERT_TRUE(pronto.Ler());
    TRegistroSqlite registro(pasta.Registro.Caminho);
    const TEnvioPendentes envio = pendentes.Enviar(registro);
    EXPECT_EQ(envio.Registrados, 0);
    EXPECT_EQ(envio.Restantes, 1);
    EXPECT_EQ(envio.Erro,
              MensagemRegistro(sErroAbrirRegistro, pasta.Registro.Caminho, &sMotivoEmUso));
    EXPECT_EQ(LerBytes(pasta.Caminho), antes);
    solta.Escrever();
    const int status = filho.Esperar();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(pendentes.Enviar(registro).Registrados, 1);
    EXPECT_EQ(QuantasNotas(pasta.Registro.Caminho), 2);
    EXPECT_FALSE(Existe(pasta.Caminho));
}

// The program killed once a job is recorded, before it is taken out of the
// file (between the two steps of rewriting it): the next time, the job is
// found under its key and taken out, never recorded twice; the job after it
// is recorded once.
TEST(Pendentes, MortoEntreRegistrarETirarDoArquivo) {
    TPastaPendentes pasta;
    TPendentes pendentes(pasta.Caminho);
    pendentes.Guardar(NotaDificil());
    pendentes.Guardar(Carne3());
    enum : int { kMorto = 9 };
    TFilho filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        DefinirPausaEscrita([] { ::_exit(kMorto); });
        TRegistroSqlite registro(pasta.Registro.Caminho);
        pendentes.Enviar(registro);
        ::_exit(0);
    }
    const int status = filho.Esperar();
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kMorto);
    EXPECT_EQ(QuantasNotas(pasta.Registro.Caminho), 2) << "the first job, recorded";
    EXPECT_EQ(pendentes.Trabalhos().size(), 2U) << "and still in the file";

    TRegistroSqlite registro(pasta.Registro.Caminho);
    const TEnvioPendentes envio = pendentes.Enviar(registro);
    EXPECT_EQ(envio.Registrados, 4);
    EXPECT_FALSE(envio.Erro);
    EXPECT_EQ(QuantasNotas(pasta.Registro.Caminho), 5);
    EXPECT_EQ(
        ConsultarValor(pasta.Registro.Caminho, QStringLiteral("SELECT count(*) FROM trabalhos")),
        "3");
    EXPECT_FALSE(Existe(pasta.Caminho));
}

// A folder that refuses new files: the job cannot be kept, that is said, and
// nothing is left there.
TEST(Pendentes, PastaSomenteLeitura) {
    TPastaPendentes pasta;
    const std::vector<std::string> nomes = pasta.Registro.Pasta.Nomes();
    const TSemPrivilegioArquivos semPrivilegio;
    const TModoTemporario somenteLeitura(pasta.Registro.Pasta.Caminho(), 0555);
    if (!PermissoesValem()) {
        GTEST_SKIP() << "as permissões não valem para este usuário";
    }
    TPendentes pendentes(pasta.Caminho);
    const std::string erro = ErroDe([&] { pendentes.Guardar(NotaDificil()); });
    EXPECT_NE(erro.find(pasta.Caminho), std::string::npos) << erro;
    EXPECT_EQ(pasta.Registro.Pasta.Nomes(), nomes);
    TRegistroSqlite registro(pasta.Registro.Caminho);
    const TEnvioPendentes envio = pendentes.Enviar(registro);
    EXPECT_EQ(envio.Registrados + envio.Restantes, 0);
    EXPECT_FALSE(envio.Erro);
}

// A file that is not exactly what this program writes is put aside, byte for
// byte, nothing of it recorded, and that is said; keeping a new job then
// starts a file of its own.
struct TCasoDanificado {
    std::string Nome;
    std::function<std::string(const std::string& bom)> Texto; // from a good file
};

std::string Trocar(std::string texto, const std::string& de, const std::string& para) {
    const std::size_t onde = texto.find(de);
    EXPECT_NE(onde, std::string::npos) << de;
    return onde == std::string::npos ? texto : texto.replace(onde, de.size(), para);
}

class Danificados : public testing::TestWithParam<TCasoDanificado> {};

TEST_P(Danificados, PostosDeLadoSemRegistrarNada) {
    TPastaPendentes pasta;
    const std::string bom = TextoPendentes({Carne3()});
    const std::string ruim = GetParam().Texto(bom);
    GravarBytes(pasta.Caminho, ruim);
    TPendentes pendentes(pasta.Caminho);
    EXPECT_THROW(pendentes.Trabalhos(), EErro);

    TRegistroSqlite registro(pasta.Registro.Caminho);
    const TEnvioPendentes envio = [&] {
        const TRelogioFixo agora(QDateTime(QDate(2026, 12, 15), QTime(11, 22, 33)));
        return pendentes.Enviar(registro);
    }();
    EXPECT_EQ(envio.Registrados, 0);
    EXPECT_EQ(QuantasNotas(pasta.Registro.Caminho), 1);
    const std::string deLado = pasta.Caminho + ".20261215-112233.danificado";
    EXPECT_EQ(envio.PostoDeLado, deLado);
    EXPECT_EQ(LerBytes(deLado), ruim);
    EXPECT_FALSE(Existe(pasta.Caminho));
    const std::string texto = TextoEnvioPendentes(envio, pasta.Caminho);
    EXPECT_NE(texto.find("está danificado"), std::string::npos) << texto;
    EXPECT_NE(texto.find(deLado), std::string::npos) << texto;

    // A new job goes to a file of its own, and is recorded alone.
    GravarBytes(pasta.Caminho, ruim);
    const TEnvioPendentes guardado = [&] {
        const TRelogioFixo agora(QDateTime(QDate(2026, 12, 15), QTime(11, 22, 34)));
        return pendentes.Guardar(NotaDificil());
    }();
    EXPECT_FALSE(guardado.PostoDeLado.empty());
    EXPECT_EQ(guardado.Restantes, 1);
    EXPECT_EQ(pendentes.Enviar(registro).Registrados, 1);
    EXPECT_EQ(QuantasNotas(pasta.Registro.Caminho), 2);
}

const TCasoDanificado casosDanificados[] = {
    {"Bytes_ao_acaso",
     [](const std::string&) {
         return std::string("\x89PNG\r\n\x1a\n\0\xff", 10);
     }},
    {"Cortado_no_meio",
     [](const std::string& b) {
         return b.substr(0, b.size() / 2);
     }},
    {"Comentario",
     [](const std::string& b) {
         return "; editado a mão\r\n" + b;
     }},
    {"Linha_antes_da_secao",
     [](const std::string& b) {
         return "x=1\r\n" + b;
     }},
    {"Outra_secao",
     [](const std::string& b) {
         return b + "\r\n[outra]\r\nx=1\r\n";
     }},
    {"Chave_a_mais",
     [](const std::string& b) {
         return Trocar(b, "notas=3", "notas=3\r\nx=1");
     }},
    {"Nota_faltando",
     [](const std::string& b) {
         return Trocar(b, "notas=3", "notas=4");
     }},
    {"Sem_notas",
     [](const std::string& b) {
         return Trocar(b, "notas=3", "notas=0");
     }},
    {"Data_que_nao_existe",
     [](const std::string& b) {
         return Trocar(b, "2027-01-10", "2027-02-29");
     }},
    {"Momento_torto",
     [](const std::string& b) {
         return Trocar(b, "T10:00:00", "T25:00:00");
     }},
    {"Hexadecimal_minusculo",
     [](const std::string& b) {
         return Trocar(b, "%C3%AA", "%c3%aa");
     }},
    {"Escape_cortado",
     [](const std::string& b) {
         return Trocar(b, "%C3%AA", "%C");
     }},
    {"UTF8_invalido",
     [](const std::string& b) {
         return Trocar(b, "%C3%AA", "%C3%28");
     }},
    {"Valor_zero",
     [](const std::string& b) {
         return Trocar(b, ";33334;", ";0;");
     }},
    {"Valor_negativo",
     [](const std::string& b) {
         return Trocar(b, ";33334;", ";-5;");
     }},
    {"Campo_a_mais",
     [](const std::string& b) {
         return Trocar(b, ";1;3", ";1;3;x");
     }},
    {"Parcela_alem_do_carne",
     [](const std::string& b) {
         return Trocar(b, ";1;3", ";4;3");
     }},
    {"Chave_invalida",
     [](const std::string& b) {
         return Trocar(b, "[trabalho ", "[trabalho x");
     }},
    {"Trabalho_repetido",
     [](const std::string& b) {
         return b + "\r\n" + b;
     }},
    {"Em_UTF16",
     [](const std::string& b) {
         std::string utf16 = "\xFF\xFE";
         for (const char c : b) {
             utf16 += c;
             utf16 += '\0';
         }
         return utf16;
     }},
    {"Encargos_zerados",
     [](const std::string& b) {
         return Trocar(b, "notas=3", "encargos=0;0\r\nnotas=3");
     }},
    {"Multa_acima_do_limite",
     [](const std::string& b) {
         return Trocar(b, "notas=3", "encargos=201;100\r\nnotas=3");
     }},
    {"Juros_acima_do_limite",
     [](const std::string& b) {
         return Trocar(b, "notas=3", "encargos=200;10001\r\nnotas=3");
     }},
    {"Encargos_sem_juros",
     [](const std::string& b) {
         return Trocar(b, "notas=3", "encargos=200\r\nnotas=3");
     }},
    {"Encargos_com_virgula",
     [](const std::string& b) {
         return Trocar(b, "notas=3", "encargos=2,00;1,00\r\nnotas=3");
     }},
    {"Encargos_depois_das_notas",
     [](const std::string& b) {
         return Trocar(b, "\r\nnota1=", "\r\nencargos=200;100\r\nnota1=");
     }},
    {"Grande_demais",
     [](const std::string& b) {
         return b + std::string(TamanhoMaximoIni, ' ');
     }},
};
INSTANTIATE_TEST_SUITE_P(Casos, Danificados, testing::ValuesIn(casosDanificados), NomeDoCaso());

// A folder in the file's place: said, and left where it is.
TEST(Pendentes, PastaNoLugarDoArquivo) {
    TPastaPendentes pasta;
    std::filesystem::create_directory(pasta.Caminho);
    TPendentes pendentes(pasta.Caminho);
    TRegistroSqlite registro(pasta.Registro.Caminho);
    const TEnvioPendentes envio = pendentes.Enviar(registro);
    EXPECT_TRUE(envio.Erro);
    EXPECT_TRUE(envio.PostoDeLado.empty());
    EXPECT_TRUE(std::filesystem::is_directory(pasta.Caminho));
    EXPECT_THROW(pendentes.Guardar(NotaDificil()), EErro);
}

} // namespace
