// When the register cannot be read or written: each failure says why, in
// Portuguese, and leaves every file as it was; a process killed while
// recording leaves the register as before or after the job; a register of an
// older version is brought up to this one.
#include "nota/uCarne.h"
#include "platform/core/uArquivoIni.h"
#include "platform/core/uRelogio.h"
#include "registro/uRegistroSqlite.h"
#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uProcessoTeste.h"
#include "tests/comum/uTroca.h"
#include "tests/registro/uRegistroTeste.h"
#include "tests/registro/uVersoesAntigas.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr uid_t kOutroUsuario = 4321;

// A register with three notes, as the program leaves it.
void TresNotas(const std::string& caminho) {
    TRegistroSqlite registro(caminho);
    for (const char* numero : {"1", "2", "3"}) {
        registro.Registrar(Avulsa(NotaDe(numero, "Ana Lima", "529.982.247-25", 1000)));
    }
}

int64_t QuantasNotas(const std::string& caminho) {
    return std::stoll(ConsultarValor(caminho, QStringLiteral("SELECT count(*) FROM notas")));
}

std::string Integridade(const std::string& caminho) {
    return ConsultarValor(caminho, QStringLiteral("PRAGMA integrity_check"));
}

// A 120-note carnê of one issuer.
TTrabalhoImpresso Carne120() {
    TOpcoesCarne opcoes;
    opcoes.Parcelas = 120;
    return TrabalhoCarne(
        NotasCarne(NotaDe("500", "Bruno Dias", "111.444.777-35", 1200000, QDate(2027, 1, 10)),
                   opcoes),
        "PDF");
}

// --- Files that are not a register this program may write ----------------------
// Refused with the reason, and never written, moved or deleted: not by
// recording, not by reading.

struct TCasoRecusa {
    std::string Nome;
    std::function<void(const TPastaRegistro&)> Preparar;
    const TRecursoTexto* Motivo;
    // The step that reading reports; recording reports the same, or, when
    // the file opens but its content fails, the write step.
    const TRecursoTexto* PassoLeitura = &sErroAbrirRegistro;
    const TRecursoTexto* PassoGravacao = &sErroAbrirRegistro;
};

class Recusas : public testing::TestWithParam<TCasoRecusa> {};

TEST_P(Recusas, DizemPorqueENaoTocamNoArquivo) {
    const TCasoRecusa& caso = GetParam();
    TPastaRegistro pasta;
    caso.Preparar(pasta);
    if (IsSkipped()) {
        return;
    }
    const std::vector<std::string> antes = Retrato(pasta.Pasta);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(ErroDe([&] { registro.Registrar(Avulsa(NotaExemplo())); }),
              MensagemRegistro(*caso.PassoGravacao, pasta.Caminho, caso.Motivo));
    EXPECT_EQ(ErroDe([&] { registro.Listar({}, 0, 100); }),
              MensagemRegistro(*caso.PassoLeitura, pasta.Caminho, caso.Motivo));
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
    // Nor by a second copy, a backup or a restore.
    EXPECT_THROW(registro.RegistrarSegundaVia(1, "PDF"), ERegistro);
    EXPECT_THROW(registro.CopiarPara(pasta.Pasta.Caminho("copia.db")), ERegistro);
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
}

void Link(const std::string& alvo, const std::string& nome, uid_t dono = ::geteuid()) {
    ASSERT_EQ(::symlink(alvo.c_str(), nome.c_str()), 0) << nome;
    if (::lchown(nome.c_str(), dono, dono) != 0) {
        GTEST_SKIP() << "só root dá um link a outro dono";
    }
}

const TCasoRecusa casosRecusa[] = {
    {"Texto_com_o_nome_do_registro",
     [](const TPastaRegistro& p) { GravarBytes(p.Caminho, "Notas de 2025:\n1. Ana, R$ 10,00\n"); },
     &sMotivoNaoRegistro},
    {"Banco_de_outro_programa",
     [](const TPastaRegistro& p) {
         ExecutarSql(p.Caminho, "CREATE TABLE clientes (id INTEGER PRIMARY KEY, nome TEXT);"
                                "INSERT INTO clientes (nome) VALUES ('Ana');");
     },
     &sMotivoNaoRegistro},
    {"Outro_programa_com_versao",
     [](const TPastaRegistro& p) {
         ExecutarSql(p.Caminho, "CREATE TABLE t (x); PRAGMA user_version = 1;");
     },
     &sMotivoNaoRegistro},
    {"Versao_mais_nova",
     [](const TPastaRegistro& p) {
         TresNotas(p.Caminho);
         ExecutarSql(p.Caminho,
                     ("PRAGMA user_version = " + std::to_string(VersaoRegistro + 1)).c_str());
     },
     &sMotivoVersaoNova},
    {"Danificado",
     [](const TPastaRegistro& p) {
         TresNotas(p.Caminho);
         // Every page but those of the header and the schema overwritten.
         const auto tamanho =
             std::stoul(ConsultarValor(p.Caminho, QStringLiteral("PRAGMA page_size")));
         std::set<std::size_t> doEsquema;
         for (const auto& linha : Consultar(p.Caminho, QStringLiteral("SELECT pageno FROM dbstat"
                                                                      " WHERE name = "
                                                                      "'sqlite_schema'"))) {
             doEsquema.insert(std::stoul(linha.at(0)));
         }
         ASSERT_TRUE(doEsquema.contains(1));
         std::string bytes = LerBytes(p.Caminho);
         for (std::size_t pagina = 1; pagina * tamanho < bytes.size(); ++pagina) {
             if (!doEsquema.contains(pagina + 1)) {
                 std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pagina * tamanho), tamanho,
                             '\xA5');
             }
         }
         GravarBytes(p.Caminho, bytes);
     },
     &sMotivoDanificado, &sErroLerRegistro, &sErroGravarRegistro},
    {"Pasta_no_lugar",
     [](const TPastaRegistro& p) { std::filesystem::create_directory(p.Caminho); },
     &sMotivoNaoComum},
    {"Link_para_lugar_nenhum", [](const TPastaRegistro& p) { Link("nada.db", p.Caminho); },
     &sMotivoLink},
    {"Link_de_outro_usuario_para_registro_do_root",
     [](const TPastaRegistro& p) {
         TresNotas(p.Pasta.Caminho("real.db"));
         Link("real.db", p.Caminho, kOutroUsuario);
     },
     &sMotivoLink},
};
INSTANTIATE_TEST_SUITE_P(Casos, Recusas, testing::ValuesIn(casosRecusa), NomeDoCaso());

// A link of the file's own owner leads to the register, and stays a link.
TEST(Links, DoDonoDoArquivoLevaAoRegistro) {
    TPastaRegistro pasta;
    std::filesystem::create_directory(pasta.Pasta.Caminho("dados"));
    const std::string real = pasta.Pasta.Caminho("dados/notas.db");
    TresNotas(real);
    Link("dados/notas.db", pasta.Caminho);
    TRegistroSqlite registro(pasta.Caminho);
    registro.Registrar(Avulsa(NotaExemplo()));
    EXPECT_EQ(QuantasNotas(real), 4);
    EXPECT_TRUE(std::filesystem::is_symlink(pasta.Caminho));
    EXPECT_EQ(pasta.Pasta.Nomes(), (std::vector<std::string>{"dados", "quiravel.db"}));
}

// --- Read-only ------------------------------------------------------------------
// A register that may not be written is still read; recording says why.

TEST(SomenteLeitura, ArquivoSomenteLeituraParaTodosMesmoRoot) {
    TPastaRegistro pasta;
    TresNotas(pasta.Caminho);
    const TModoTemporario modo(pasta.Caminho, 0444);
    const std::vector<std::string> antes = Retrato(pasta.Pasta);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(registro.Listar({}, 0, 100).size(), 3U);
    EXPECT_EQ(ErroDe([&] { registro.Registrar(Avulsa(NotaExemplo())); }),
              MensagemRegistro(sErroGravarRegistro, pasta.Caminho, &sMotivoSomenteLeitura));
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
    // The message the window shows.
    try {
        registro.Registrar(Carne120());
    } catch (const ERegistro& e) {
        EXPECT_EQ(TextoNaoRegistrado(e, 120),
                  "Não foi possível gravar no registro de notas \"" + pasta.Caminho +
                      "\": ele é somente leitura.\n\nAs 120 notas foram impressas, mas não foram "
                      "registradas nas notas emitidas.");
        EXPECT_EQ(TextoNaoRegistrado(e, 1),
                  std::string(e.what()) + ".\n\n" + sNotaNaoRegistrada.Texto());
        EXPECT_EQ(sNotaNaoRegistrada.Texto(),
                  "A nota foi impressa, mas não foi registrada nas notas emitidas.");
    }
}

TEST(SomenteLeitura, PastaSemEscritaNaoDeixaGravarMasDeixaLer) {
    const TSemPrivilegioArquivos semPrivilegio;
    if (!PermissoesValem()) {
        GTEST_SKIP() << "as permissões não valem para este usuário";
    }
    TPastaRegistro pasta;
    TresNotas(pasta.Caminho);
    const TModoTemporario modo(pasta.Pasta.Caminho(), 0555);
    const std::vector<std::string> antes = Retrato(pasta.Pasta);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(registro.Listar({}, 0, 100).size(), 3U);
    // The journal beside the file cannot be made.
    EXPECT_EQ(ErroDe([&] { registro.Registrar(Avulsa(NotaExemplo())); }),
              MensagemRegistro(sErroGravarRegistro, pasta.Caminho, &sMotivoPastaSemPermissao));
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
}

TEST(SomenteLeitura, PastaSemEscritaNaoCriaORegistro) {
    const TSemPrivilegioArquivos semPrivilegio;
    if (!PermissoesValem()) {
        GTEST_SKIP() << "as permissões não valem para este usuário";
    }
    TPastaRegistro pasta;
    const TModoTemporario modo(pasta.Pasta.Caminho(), 0555);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(ErroDe([&] { registro.Registrar(Avulsa(NotaExemplo())); }),
              MensagemRegistro(sErroGravarRegistro, pasta.Caminho, &sMotivoPastaSemPermissao));
    EXPECT_TRUE(pasta.Pasta.Nomes().empty());
}

TEST(SomenteLeitura, RegistroDeOutroUsuarioSemPermissao) {
    const TSemPrivilegioArquivos semPrivilegio;
    TPastaRegistro pasta;
    TresNotas(pasta.Caminho);
    if (::chown(pasta.Caminho.c_str(), kOutroUsuario, kOutroUsuario) != 0 || !PermissoesValem()) {
        GTEST_SKIP() << "só root dá um arquivo a outro dono";
    }
    const std::vector<std::string> antes = Retrato(pasta.Pasta);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(registro.Listar({}, 0, 100).size(), 3U);
    EXPECT_EQ(ErroDe([&] { registro.Registrar(Avulsa(NotaExemplo())); }),
              MensagemRegistro(sErroGravarRegistro, pasta.Caminho, &sMotivoSemPermissao));
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
}

// --- In another process ---------------------------------------------------------

constexpr int kErroEsperado = 10;

// Disk full, for real: in a child process with a mount namespace of its
// own, a small file system in memory holds the register, filled but for a
// few pages. Recording a carnê fails with its reason, and the register is
// byte for byte as before. Needs the right to mount (root, as in CI).
TEST(Processo, DiscoCheioDizPorqueEGuardaORegistro) {
    TPastaRegistro pasta;
    const std::string disco = pasta.Pasta.Caminho("disco");
    std::filesystem::create_directory(disco);
    const std::string caminho = disco + "/quiravel.db";
    enum : int { kSemMontar = 3, kMensagem = 5, kSemErro = 6, kDepois = 7 };
    TFilho filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("quiravel", disco.c_str(), "tmpfs", 0, "size=512k") != 0) {
            ::_exit(kSemMontar);
        }
        TresNotas(caminho);
        // The rest of the disk taken, but for three pages.
        const std::string enchimento = disco + "/enchimento";
        {
            std::FILE* arquivo = std::fopen(enchimento.c_str(), "wb");
            const std::string bloco(4096, 'x');
            while (std::fwrite(bloco.data(), 1, bloco.size(), arquivo) == bloco.size() &&
                   std::fflush(arquivo) == 0) {
            }
            std::fclose(arquivo);
            std::filesystem::resize_file(enchimento,
                                         std::filesystem::file_size(enchimento) - 3 * 4096);
        }
        const std::string antes = LerBytes(caminho);
        try {
            TRegistroSqlite(caminho).Registrar(Carne120());
            ::_exit(kSemErro);
        } catch (const ERegistro& e) {
            if (e.what() != MensagemRegistro(sErroGravarRegistro, caminho, &sMotivoDiscoCheio)) {
                std::fprintf(stderr, "%s\n", e.what());
                ::_exit(kMensagem);
            }
        }
        const bool inteiro = LerBytes(caminho) == antes && !Existe(caminho + "-journal") &&
                             QuantasNotas(caminho) == 3 && Integridade(caminho) == "ok";
        ::_exit(inteiro ? kErroEsperado : kDepois);
    }
    const int status = filho.Esperar();
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kSemMontar) {
        GTEST_SKIP() << "sem direito de montar um sistema de arquivos";
    }
    EXPECT_EQ(WEXITSTATUS(status), kErroEsperado);
}

// A disk made read-only (a USB stick's switch): in a child process with a
// mount namespace of its own, the register is read and refuses to record,
// saying why.
TEST(Processo, DiscoSomenteLeituraLeMasNaoGrava) {
    TPastaRegistro pasta;
    const std::string disco = pasta.Pasta.Caminho("disco");
    std::filesystem::create_directory(disco);
    const std::string caminho = disco + "/quiravel.db";
    enum : int { kSemMontar = 3, kNaoLeu = 4, kMensagem = 5, kSemErro = 6 };
    TFilho filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("quiravel", disco.c_str(), "tmpfs", 0, "size=512k") != 0) {
            ::_exit(kSemMontar);
        }
        TresNotas(caminho);
        if (::mount("quiravel", disco.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::_exit(kSemMontar);
        }
        TRegistroSqlite registro(caminho);
        if (registro.Listar({}, 0, 10).size() != 3) {
            ::_exit(kNaoLeu);
        }
        try {
            registro.Registrar(Avulsa(NotaExemplo()));
            ::_exit(kSemErro);
        } catch (const ERegistro& e) {
            if (e.what() !=
                MensagemRegistro(sErroGravarRegistro, caminho, &sMotivoDiscoSomenteLeitura)) {
                std::fprintf(stderr, "%s\n", e.what());
                ::_exit(kMensagem);
            }
        }
        ::_exit(kErroEsperado);
    }
    const int status = filho.Esperar();
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kSemMontar) {
        GTEST_SKIP() << "sem direito de montar um sistema de arquivos";
    }
    EXPECT_EQ(WEXITSTATUS(status), kErroEsperado);
}

// Another copy of the program holds the register (here SQLite itself, in a
// write transaction) for longer than the wait: recording and reading say so,
// and nothing is recorded; once it lets go, recording goes through.
TEST(Processo, OutraCopiaSegurandoORegistroAlemDaEspera) {
    TPastaRegistro pasta;
    TresNotas(pasta.Caminho);
    const TTroca espera(DefinirEsperaRegistro, 100ms);
    TCano pronto;
    TCano solta;
    TFilho filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(pasta.Caminho.c_str(), &db);
        const bool segura =
            sqlite3_exec(db,
                         "BEGIN EXCLUSIVE; INSERT INTO trabalhos (impresso_em, impressora) "
                         "VALUES ('2026-01-01T00:00:00', 'outra')",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
        pronto.Escrever();
        solta.Ler();
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(segura ? 0 : 1);
    }
    ASSERT_TRUE(pronto.Ler());
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(ErroDe([&] { registro.Registrar(Avulsa(NotaExemplo())); }),
              MensagemRegistro(sErroAbrirRegistro, pasta.Caminho, &sMotivoEmUso));
    EXPECT_EQ(ErroDe([&] { registro.Listar({}, 0, 10); }),
              MensagemRegistro(sErroAbrirRegistro, pasta.Caminho, &sMotivoEmUso));
    solta.Escrever();
    const int status = filho.Esperar();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    registro.Registrar(Avulsa(NotaExemplo()));
    EXPECT_EQ(QuantasNotas(pasta.Caminho), 4);
}

// The same once the register is open: the step is the one that waited.
TEST(Processo, OutraCopiaSegurandoORegistroJaAberto) {
    TPastaRegistro pasta;
    TresNotas(pasta.Caminho);
    const TTroca espera(DefinirEsperaRegistro, 100ms);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(registro.Listar({}, 0, 10).size(), 3U);
    TCano pronto;
    TCano solta;
    TFilho filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(pasta.Caminho.c_str(), &db);
        sqlite3_exec(db, "BEGIN EXCLUSIVE; DELETE FROM clientes", nullptr, nullptr, nullptr);
        pronto.Escrever();
        solta.Ler();
        ::_exit(0); // without a word: as a copy that was killed
    }
    ASSERT_TRUE(pronto.Ler());
    EXPECT_EQ(ErroDe([&] { registro.Registrar(Avulsa(NotaExemplo())); }),
              MensagemRegistro(sErroGravarRegistro, pasta.Caminho, &sMotivoEmUso));
    EXPECT_EQ(ErroDe([&] { registro.Listar({}, 0, 10); }),
              MensagemRegistro(sErroLerRegistro, pasta.Caminho, &sMotivoEmUso));
    solta.Escrever();
    filho.Esperar();
    // The other copy's journal is played back: its half-made change is gone.
    EXPECT_EQ(registro.Listar({}, 0, 10).size(), 3U);
    EXPECT_EQ(registro.Clientes("ana", 10).size(), 1U);
}

// The wait for another copy goes in short steps told to the relato, the
// first at zero and the last near the bound, then its end once; an operation
// asked of the same register from inside a step is refused at once, and the
// one that waited goes through once the other copy lets go.
TEST(Processo, EsperaPorOutraCopiaEmPassosRelatados) {
    TPastaRegistro pasta;
    TresNotas(pasta.Caminho);
    const TTroca espera(DefinirEsperaRegistro, 10s);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(registro.Listar({}, 0, 10).size(), 3U);
    TCano pronto;
    TCano solta;
    TFilho filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(pasta.Caminho.c_str(), &db);
        sqlite3_exec(db, "BEGIN EXCLUSIVE; DELETE FROM clientes", nullptr, nullptr, nullptr);
        pronto.Escrever();
        solta.Ler();
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(0);
    }
    ASSERT_TRUE(pronto.Ler());
    std::vector<std::chrono::milliseconds> passados;
    int fins = 0;
    std::string recusa;
    TRelatoEsperaRegistro relato;
    relato.Aguardar = [&](std::chrono::milliseconds passado, std::chrono::milliseconds limite,
                          std::chrono::milliseconds passo) {
        EXPECT_EQ(limite, 10s);
        EXPECT_GT(passo, 0ms);
        EXPECT_LE(passo, 100ms);
        passados.push_back(passado);
        if (passados.size() == 2) {
            recusa = ErroDe([&] { registro.Totais({}); });
            try {
                registro.Nota(1);
            } catch (const ERegistroOcupado&) {
                recusa += " (ocupado)";
            }
        }
        if (passados.size() == 5) {
            solta.Escrever();
        }
        std::this_thread::sleep_for(passo);
    };
    relato.Fim = [&] {
        ++fins;
    };
    const TTroca relatado(DefinirRelatoEsperaRegistro, relato);
    EXPECT_EQ(registro.Listar({}, 0, 10).size(), 3U);
    filho.Esperar();
    ASSERT_GE(passados.size(), 5U);
    EXPECT_EQ(passados.front(), 0ms);
    EXPECT_TRUE(std::is_sorted(passados.begin(), passados.end()));
    EXPECT_LT(passados.back(), 10s);
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(recusa,
              MensagemRegistro(sErroLerRegistro, pasta.Caminho, &sMotivoEmUso) + " (ocupado)");
    EXPECT_EQ(registro.Clientes("ana", 10).size(), 1U);
    EXPECT_EQ(fins, 1);
}

// Past the bound the relato hears the end too, and the operation fails.
TEST(Processo, EsperaAlemDoLimiteTerminaRelatada) {
    TPastaRegistro pasta;
    TresNotas(pasta.Caminho);
    const TTroca espera(DefinirEsperaRegistro, 200ms);
    TCano pronto;
    TCano solta;
    TFilho filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(pasta.Caminho.c_str(), &db);
        sqlite3_exec(db, "BEGIN EXCLUSIVE; DELETE FROM clientes", nullptr, nullptr, nullptr);
        pronto.Escrever();
        solta.Ler();
        ::_exit(0);
    }
    ASSERT_TRUE(pronto.Ler());
    std::chrono::milliseconds ultimo{-1};
    int fins = 0;
    TRelatoEsperaRegistro relato;
    relato.Aguardar = [&](std::chrono::milliseconds passado, std::chrono::milliseconds,
                          std::chrono::milliseconds passo) {
        EXPECT_EQ(fins, 0);
        ultimo = passado;
        std::this_thread::sleep_for(passo);
    };
    relato.Fim = [&] {
        ++fins;
    };
    const TTroca relatado(DefinirRelatoEsperaRegistro, relato);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(ErroDe([&] { registro.Registrar(Avulsa(NotaExemplo())); }),
              MensagemRegistro(sErroAbrirRegistro, pasta.Caminho, &sMotivoEmUso));
    EXPECT_EQ(fins, 1);
    EXPECT_GE(ultimo, 100ms);
    EXPECT_LT(ultimo, 200ms);
    solta.Escrever();
    filho.Esperar();
}

// A process killed between two rows of a job: the register is as it was
// before the job, whole; the job recorded to its end is there whole.
struct TCasoMorte {
    std::string Nome;
    int Linhas; // rows written when the process is killed; 0: never killed
    int64_t NotasDepois;
};

class MorteNoMeio : public testing::TestWithParam<TCasoMorte> {};

TEST_P(MorteNoMeio, DeixaORegistroAntesOuDepoisDoTrabalho) {
    const TCasoMorte& caso = GetParam();
    TPastaRegistro pasta;
    TresNotas(pasta.Caminho);
    TCano naCostura;
    TCano nunca;
    TFilho filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        DefinirEntreLinhas([&](int linhas) {
            if (linhas == caso.Linhas) {
                naCostura.Escrever();
                nunca.Ler(); // waits here for the kill
            }
        });
        TRegistroSqlite(pasta.Caminho).Registrar(Carne120());
        ::_exit(0);
    }
    if (caso.Linhas > 0) {
        ASSERT_TRUE(naCostura.Ler());
        // The job's rows are in the journaled file now, uncommitted.
        EXPECT_TRUE(Existe(pasta.Caminho + "-journal"));
        ::kill(filho.Pid, SIGKILL);
        const int status = filho.Esperar();
        EXPECT_TRUE(WIFSIGNALED(status));
    } else {
        const int status = filho.Esperar();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(registro.Totais({}).Mostradas.Quantidade, caso.NotasDepois);
    EXPECT_EQ(Integridade(pasta.Caminho), "ok");
    EXPECT_EQ(
        std::stoll(ConsultarValor(pasta.Caminho, QStringLiteral("SELECT count(*) FROM trabalhos"))),
        caso.NotasDepois == 3 ? 3 : 4);
    // And the next job goes in, with nothing left beside the register but
    // the lock of the copies that have it open.
    registro.Registrar(Avulsa(NotaExemplo()));
    EXPECT_EQ(registro.Totais({}).Mostradas.Quantidade, caso.NotasDepois + 1);
    EXPECT_EQ(pasta.Pasta.Nomes(), (std::vector<std::string>{"quiravel.db", "quiravel.db-trava"}));
}

const TCasoMorte casosMorte[] = {
    {"Depois_da_primeira_linha", 1, 3},
    {"No_meio", 60, 3},
    {"Depois_da_ultima_antes_de_confirmar", 120, 3},
    {"Sem_morte", 0, 123},
};
INSTANTIATE_TEST_SUITE_P(Casos, MorteNoMeio, testing::ValuesIn(casosMorte), NomeDoCaso());

// --- Migration ------------------------------------------------------------------

TEST(Migracao, DaVersao1ComSuasNotasESegundasVias) {
    TPastaRegistro pasta;
    RegistroVersao1(pasta.Caminho);
    {
        TRegistroSqlite registro(pasta.Caminho);
        const std::vector<TNotaRegistrada> notas = registro.Listar({}, 0, 10);
        ASSERT_EQ(notas.size(), 1U);
        EXPECT_EQ(notas[0].Dados.Numero, "77");
        EXPECT_EQ(notas[0].Dados.Centavos, 12345);
        EXPECT_EQ(notas[0].ImpressaEm, QDateTime(QDate(2025, 5, 2), QTime(10, 0)));
        EXPECT_EQ(notas[0].SegundasVias, 0);
        // What version 2 adds works on the old notes.
        registro.RegistrarSegundaVia(notas[0].Id, "PDF");
        EXPECT_EQ(registro.Nota(notas[0].Id)->SegundasVias, 1);
        registro.Registrar(Avulsa(NotaDe("78", "Ana Lima", "52998224725", 100)));
        EXPECT_EQ(registro.Clientes("ana", 10).size(), 1U);
    }
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("PRAGMA user_version")),
              std::to_string(VersaoRegistro));
    EXPECT_EQ(Integridade(pasta.Caminho), "ok");
    EXPECT_TRUE(Consultar(pasta.Caminho, QStringLiteral("PRAGMA foreign_key_check")).empty());
}

// A register of the version before payments, with its notes: they come
// through unpaid, with their sums, and take payments, reversals and new notes.
TEST(Migracao, DaVersao2ComNotasParaOsPagamentos) {
    TPastaRegistro pasta;
    RegistroVersao2(pasta.Caminho);
    {
        const TRelogioFixo hoje(QDate(2025, 9, 1));
        TRegistroSqlite registro(pasta.Caminho);
        const std::vector<TNotaRegistrada> notas = registro.Listar({}, 0, 10);
        EXPECT_EQ(Numeros(notas), (std::vector<std::string>{"79", "78-1/2", "78-2/2", "77"}));
        for (const TNotaRegistrada& nota : notas) {
            EXPECT_EQ(nota.Pago, 0) << nota.Dados.Numero;
        }
        EXPECT_EQ(registro.Nota(1)->SegundasVias, 1);
        // Sorted by Nº by the keys the migration wrote.
        TFiltroNotas porNumero;
        porNumero.Ordem = TColunaNotas::Numero;
        porNumero.Decrescente = false;
        EXPECT_EQ(Numeros(registro.Listar(porNumero, 0, 10)),
                  (std::vector<std::string>{"77", "78-1/2", "78-2/2", "79"}));
        EXPECT_EQ(registro.Totais({}), (TTotaisNotas{{4, 42345, 42345}, {3, 22345, 22345}}));
        TResumoVencidas resumo = registro.ResumoVencidas();
        EXPECT_EQ(resumo.Total, (TTotal{3, 22345, 22345}));
        EXPECT_EQ(resumo.Devedores,
                  (std::vector<TDevedor>{
                      {"Ana Lima", "529.982.247-25", {2, 32345, 32345}, {1, 12345, 12345}},
                      {"Bruno Dias", "", {2, 10000, 10000}, {2, 10000, 10000}},
                  }));

        // What version 3 adds, on the old notes and on new ones.
        registro.RegistrarPagamento(2, 5000, QDate(2025, 7, 10), "");
        registro.EstornarPagamento(registro.RegistrarPagamento(1, 345, QDate(2025, 8, 1), ""),
                                   "Engano");
        registro.RegistrarPagamento(1, 2345, QDate(2025, 8, 2), "");
        registro.Registrar(Avulsa(NotaDe("80", "Bruno Dias", "", 7000, QDate(2025, 8, 31))));
        EXPECT_EQ(registro.Totais({}), (TTotaisNotas{{5, 49345, 42000}, {3, 24345, 22000}}));
        resumo = registro.ResumoVencidas();
        EXPECT_EQ(resumo.Devedores,
                  (std::vector<TDevedor>{
                      {"Bruno Dias", "", {2, 12000, 12000}, {2, 12000, 12000}},
                      {"Ana Lima", "529.982.247-25", {2, 32345, 30000}, {1, 12345, 10000}},
                  }));
    }
    EXPECT_EQ(ConsultarValor(pasta.Caminho, QStringLiteral("PRAGMA user_version")),
              std::to_string(VersaoRegistro));
    EXPECT_EQ(Integridade(pasta.Caminho), "ok");
    EXPECT_TRUE(Consultar(pasta.Caminho, QStringLiteral("PRAGMA foreign_key_check")).empty());
    // Each note's number with the key it sorts by, those migrated and the one
    // recorded after.
    EXPECT_EQ(ConsultarValor(pasta.Caminho,
                             QStringLiteral("SELECT group_concat(numero_ordem, ' ') FROM"
                                            " (SELECT numero_ordem FROM notas ORDER BY id)")),
              "0277 0278-011/012 0278-012/012 0279 0280");
    // The list's indexes read what was paid; the old sums' trigger is gone.
    for (const char* indice :
         {"notas_lista", "notas_emitente", "notas_numero", "notas_vencimento"}) {
        EXPECT_EQ(ConsultarValor(pasta.Caminho,
                                 QStringLiteral("SELECT count(*) FROM pragma_index_info('%1')"
                                                " WHERE name = 'pago'")
                                     .arg(QLatin1StringView(indice))),
                  "1")
            << indice;
    }
    EXPECT_EQ(
        ConsultarValor(pasta.Caminho, QStringLiteral("SELECT count(*) FROM sqlite_schema"
                                                     " WHERE name = 'notas_somam_no_emitente'")),
        "0");
}

// Reading alone brings it up too; a version 1 register that may not be
// written is refused, and left as it is.
TEST(Migracao, Versao1SomenteLeituraFicaComoEsta) {
    TPastaRegistro pasta;
    RegistroVersao1(pasta.Caminho);
    const TModoTemporario modo(pasta.Caminho, 0444);
    const std::vector<std::string> antes = Retrato(pasta.Pasta);
    TRegistroSqlite registro(pasta.Caminho);
    EXPECT_EQ(ErroDe([&] { registro.Listar({}, 0, 10); }),
              MensagemRegistro(sErroGravarRegistro, pasta.Caminho, &sMotivoSomenteLeitura));
    EXPECT_EQ(Retrato(pasta.Pasta), antes);
}

} // namespace
