/*
 * Exercises TArquivoIni from the outside: a case puts known bytes or some other object at a path,
 * reads or writes through the class, then compares values, file bytes and the folder's listing.
 * The constructor reads the file into memory, and an EscreverTexto or ApagarSecao that changes
 * something saves the whole text at once. So what stands at the path before the object is made is
 * judged by the read, and what is put there afterwards by the write. A refused save must leave
 * both the disk and the object's content as they were. Cases that depend on root or on enforced
 * permission bits skip where the system does not provide them, and the interrupted writes run in
 * forked children.
 */
#include "platform/core/uArquivoIni.h"

#include "platform/core/uErros.h"
#include "tests/comum/uArquivosTeste.h"
#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <tuple>

namespace {

// The UTF-8 byte-order mark. As a std::string it can be joined with + to the literals in the case
// tables.
const std::string kBom = "\xEF\xBB\xBF";

// The message of a step on a file, with its reason after a colon.
std::string Mensagem(const TRecursoTexto& passo, const std::string& caminho,
                     const TRecursoTexto* motivo = nullptr) {
    // The expected text is built from the program's own resources, so a change of wording there
    // does not break the tests; what they check is which step and which reason were reported.
    std::string texto = passo.TextoQt().arg(QString::fromStdString(caminho)).toStdString();
    if (motivo != nullptr) {
        QString razao = motivo->TextoQt();
        // Only a reason with a %1 place takes the size limit; calling arg on a text with no place
        // marker would log a Qt warning. The shift by 20 turns bytes into whole mebibytes, so 3 <<
        // 20 bytes would be printed as 3.
        if (razao.contains(QStringLiteral("%1"))) {
            razao = razao.arg(TamanhoMaximoIni >> 20);
        }
        texto += ": " + razao.toStdString();
    }
    return texto;
}

// ---- Reading -------------------------------------------------------------

struct TCasoLeitura {
    const char* Nome;
    std::string conteudo;
    const char* secao;
    const char* chave;
    std::string esperado;
};

class Leitura : public testing::TestWithParam<TCasoLeitura> {};

// The bytes go to disk before the object is made, because the constructor does the reading.
// "<padrão>" is a value no case stores, which tells a missing key from an empty one: "k=" gives
// "", while asking for "outra" gives the default.
TEST_P(Leitura, PeloArquivo) {
    const TCasoLeitura& caso = GetParam();
    TPastaTemporaria pasta;
    GravarBytes(pasta.Caminho("a.ini"), caso.conteudo);
    const TArquivoIni ini(pasta.Caminho("a.ini"));
    EXPECT_EQ(ini.LerTexto(caso.secao, caso.chave, "<padrão>"), caso.esperado);
}

// A line splits at its first "=", so "k = a=b =c" gives "a=b =c". Blanks and control characters
// are trimmed at the ends of the line, key and value, but not inside the brackets: "[ s ]" is not
// "s". Quotes go only as a matching pair around the whole value, after trimming, so blanks inside
// them stay. Names ignore case beyond ASCII too, and the first match wins: k=1, K=2 and a later
// [S] k=3 give "1". The literal holding \x02 is split because a hex escape would also swallow the
// "1" after it.
INSTANTIATE_TEST_SUITE_P(
    ArquivoIni, Leitura,
    testing::Values(
        TCasoLeitura{"simples", "[Config]\r\nPraca=SANTOS\r\n", "Config", "Praca", "SANTOS"},
        TCasoLeitura{"caixa_e_brancos", "  [config]  \n\t credor_nome = joão silva \t\n", "Config",
                     "Credor_Nome", "joão silva"},
        TCasoLeitura{"caixa_unicode", "[Seção]\nAção=1\n", "SEÇÃO", "AÇÃO", "1"},
        TCasoLeitura{"igual_no_valor", "[s]\nk = a=b =c\n", "s", "k", "a=b =c"},
        TCasoLeitura{"aspas_duplas", "[s]\nk=\"  SÃO PAULO \"\n", "s", "k", "  SÃO PAULO "},
        TCasoLeitura{"aspas_simples", "[s]\nk='x'\n", "s", "k", "x"},
        TCasoLeitura{"aspas_vazias", "[s]\nk=\"\"\n", "s", "k", ""},
        TCasoLeitura{"uma_aspa_so", "[s]\nk=\"\n", "s", "k", "\""},
        TCasoLeitura{"aspas_diferentes", "[s]\nk=\"x'\n", "s", "k", "\"x'"},
        TCasoLeitura{"aspa_so_no_inicio", "[s]\nk=\"x\" y\n", "s", "k", "\"x\" y"},
        TCasoLeitura{"valor_vazio", "[s]\nk=\n", "s", "k", ""},
        TCasoLeitura{"chave_ausente", "[s]\nk=1\n", "s", "outra", "<padrão>"},
        TCasoLeitura{"secao_ausente", "[s]\nk=1\n", "t", "k", "<padrão>"},
        TCasoLeitura{"fora_de_secao", "k=1\n[s]\n", "s", "k", "<padrão>"},
        TCasoLeitura{"nome_entre_colchetes_exato", "[ s ]\nk=1\n", "s", "k", "<padrão>"},
        TCasoLeitura{"comentario", "[s]\n;k=1\n", "s", ";k", "<padrão>"},
        TCasoLeitura{"linha_sem_igual", "[s]\nk\n", "s", "k", "<padrão>"},
        TCasoLeitura{"primeira_ocorrencia", "[s]\nk=1\nK=2\n[S]\nk=3\n", "s", "k", "1"},
        TCasoLeitura{"fim_de_linha_cr", "[s]\rk=1\rj=2", "s", "j", "2"},
        TCasoLeitura{"marca_bom", kBom + "[s]\r\nk=1\r\n", "s", "k", "1"},
        TCasoLeitura{"controles_nas_pontas",
                     "[s]\n\x01k=\x02"
                     "1\x1f\n",
                     "s", "k", "1"}),
    NomeDoCaso());

// A missing file is no error: it reads as empty, and LerTexto without a default gives "". Opening
// and reading must not create it either, so the folder stays empty.
TEST(ArquivoIni, ArquivoAusenteEVazioENaoECriado) {
    TPastaTemporaria pasta;
    const TArquivoIni ini(pasta.Caminho("a.ini"));
    EXPECT_EQ(ini.LerTexto("Config", "Praca"), "");
    EXPECT_TRUE(ini.Secoes().empty());
    EXPECT_TRUE(pasta.Nomes().empty());
}

// Names that differ only in case are one section for Secoes, listed once as first spelled, and
// Chaves looks at the first section of that name only: "b" gives y and x from [B], not z from the
// later [b].
TEST(ArquivoIni, ListaSecoesEChavesNaOrdemDoArquivo) {
    TArquivoIni ini;
    ini.Interpretar("; topo\n[B]\ny=1\n;c\nsem igual\nx=2\n[a]\n[b]\nz=3\n");
    EXPECT_EQ(ini.Secoes(), (std::vector<std::string>{"B", "a", "b"}));
    EXPECT_EQ(ini.Chaves("b"), (std::vector<std::string>{"y", "x"}));
    EXPECT_TRUE(ini.Chaves("c").empty());
    using TC = TArquivoIni::TConfiguracao;
    // Here repeated sections stay apart. The first number is the section header's position in the
    // file, empty sections counted: [B] is 0, [a] is 1 though it has no keys, and [b] is 2.
    EXPECT_EQ(ini.Configuracoes(), (std::vector<TC>{{0, "y", "1"}, {0, "x", "2"}, {2, "z", "3"}}));
    // Interpreting again replaces the former content rather than adding to it. Repeated keys are
    // all listed in their own spelling, with values already trimmed and unquoted.
    ini.Interpretar("[s]\nk = \"a\" \nK='b'\n[S]\nk=\n");
    EXPECT_EQ(ini.Configuracoes(), (std::vector<TC>{{0, "k", "a"}, {0, "K", "b"}, {1, "k", ""}}));
}

// ---- Writing -------------------------------------------------------------

struct TCasoEscrita {
    const char* Nome;
    std::optional<std::string> antes; // nullopt: no file
    // Section, key and value of each write, made in this order on the same object.
    std::vector<std::tuple<std::string, std::string, std::string>> escritas;
    // The whole text after the last write, not just the changed line. Any write normalises
    // everything: lines end in CRLF, blanks around names, values and "=" go, empty lines are
    // dropped, and one empty line is put before a section that follows another section. Lines
    // above the first section get no such gap after them.
    std::string depois;
};

class Escrita : public testing::TestWithParam<TCasoEscrita> {};

// The object is made after the old bytes are in place and reads them; with no old bytes the path
// is empty and the first write creates the file.
TEST_P(Escrita, ReescreveOArquivoInteiro) {
    const TCasoEscrita& caso = GetParam();
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    if (caso.antes) {
        GravarBytes(caminho, *caso.antes);
    }
    TArquivoIni ini(caminho);
    for (const auto& [secao, chave, valor] : caso.escritas) {
        ini.EscreverTexto(secao, chave, valor);
    }
    EXPECT_EQ(LerBytes(caminho), caso.depois);
    EXPECT_EQ(pasta.Nomes(), std::vector<std::string>{"a.ini"}); // no temporary file left
}

// Runs the same table through Interpretar and Texto with no path. Together with the test above it
// shows that the file's bytes are exactly what Texto returns, byte-order mark included, so both
// ways must change together.
TEST_P(Escrita, SemArquivoDaOMesmoTexto) {
    const TCasoEscrita& caso = GetParam();
    TArquivoIni ini;
    if (caso.antes) {
        ini.Interpretar(*caso.antes);
    }
    for (const auto& [secao, chave, valor] : caso.escritas) {
        ini.EscreverTexto(secao, chave, valor);
    }
    EXPECT_EQ(ini.Texto(), caso.depois);
}

// An existing key keeps its place and spelling, and with repeated names only the first is changed.
// A new key goes after the last non-empty line of its section, comments included: z lands below ";
// fim de A". The value is stored as given, except that each CR or LF becomes one blank; otherwise
// "a\r\n[S]\nk=b" would add a section and a key of its own. A mark that follows an empty line is
// part of that line's text, so "[S]" there is no header, and the output begins with two marks: the
// file's and the text's.
INSTANTIATE_TEST_SUITE_P(
    ArquivoIni, Escrita,
    testing::Values(
        TCasoEscrita{"arquivo_novo",
                     std::nullopt,
                     {{"Config", "A", "1"}, {"Config", "B", ""}},
                     "[Config]\r\nA=1\r\nB=\r\n"},
        TCasoEscrita{"chave_existente_fica_no_lugar_e_na_caixa",
                     "[config]\ncredor_nome = joão silva\nOutra = 1\n",
                     {{"Config", "Credor_Nome", "JOÃO SILVA"}},
                     "[config]\r\ncredor_nome=JOÃO SILVA\r\nOutra=1\r\n"},
        TCasoEscrita{"chave_nova_no_fim_da_sua_secao",
                     "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
                     {{"a", "z", "3"}},
                     "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        TCasoEscrita{"secao_nova_no_fim",
                     "[Outro]\r\nx=1\r\n",
                     {{"Config", "k", "v"}},
                     "[Outro]\r\nx=1\r\n\r\n[Config]\r\nk=v\r\n"},
        TCasoEscrita{"linhas_em_branco_e_fins_de_linha",
                     "\n\n  [A]  \n\n\nx = 1 \n[B]\r\ny=2",
                     {{"B", "y", "3"}},
                     "[A]\r\nx=1\r\n\r\n[B]\r\ny=3\r\n"},
        TCasoEscrita{"comentarios",
                     "; topo\n;  mais\n\n[A]\n; dentro\nx=1\n; fim de A\n[B]\n",
                     {{"A", "z", "2"}},
                     "; topo\r\n;  mais\r\n[A]\r\n; dentro\r\nx=1\r\n; fim de A\r\nz=2\r\n\r\n"
                     "[B]\r\n"},
        TCasoEscrita{
            "so_comentario", "; nada ainda\n", {{"S", "k", "v"}}, "; nada ainda\r\n[S]\r\nk=v\r\n"},
        TCasoEscrita{
            "marca_bom_mantida", kBom + "[S]\nk=1\n", {{"S", "k", "2"}}, kBom + "[S]\r\nk=2\r\n"},
        TCasoEscrita{"marca_bom_depois_de_brancos_continua_texto",
                     " \r\n" + kBom + "[S]\nk=1\n",
                     {{"T", "x", "1"}},
                     kBom + kBom + "[S]\r\nk=1\r\n[T]\r\nx=1\r\n"},
        TCasoEscrita{"aspas_do_arquivo_mantidas",
                     "[S]\nk = \"a b\" \nj=1\n",
                     {{"S", "j", "2"}},
                     "[S]\r\nk=\"a b\"\r\nj=2\r\n"},
        TCasoEscrita{"valor_gravado_sem_alteracao",
                     std::nullopt,
                     {{"S", "k", "  a = \"b\"  "}},
                     "[S]\r\nk=  a = \"b\"  \r\n"},
        TCasoEscrita{"quebra_de_linha_no_valor_vira_branco",
                     std::nullopt,
                     {{"S", "k", "a\r\n[S]\nk=b"}},
                     "[S]\r\nk=a  [S] k=b\r\n"},
        TCasoEscrita{"linhas_sem_efeito_mantidas",
                     "solta\n[S]\nsem igual\n=sem chave\n",
                     {{"S", "k", "1"}},
                     "solta\r\n[S]\r\nsem igual\r\n=sem chave\r\nk=1\r\n"},
        TCasoEscrita{"primeira_de_nomes_repetidos",
                     "[s]\nk=1\nK=2\n[S]\nk=3\n",
                     {{"S", "K", "9"}},
                     "[s]\r\nk=9\r\nK=2\r\n\r\n[S]\r\nk=3\r\n"}),
    NomeDoCaso());

// Neither "sub" nor "sub/pasta" exists, so the first write has to create both. The bytes are
// compared after each call while the object is still alive, which shows that a save does not wait
// for the destructor or for a later write.
TEST(ArquivoIni, CadaEscritaGravaNaHoraECriaAPasta) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("sub/pasta/a.ini");
    TArquivoIni ini(caminho);
    ini.EscreverTexto("S", "k", "1");
    EXPECT_EQ(LerBytes(caminho), "[S]\r\nk=1\r\n");
    ini.EscreverTexto("S", "j", "2");
    EXPECT_EQ(LerBytes(caminho), "[S]\r\nk=1\r\nj=2\r\n");
}

// Every section of the name goes, with its lines, in one write; the rest
// stays as read, and a file that cannot be written keeps them all.
TEST(ArquivoIni, ApagarSecaoReescreveSemEla) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    // [A] and [a] are the same name with [B] between them, so deletion cannot stop at the first
    // match. "; nota" stands below [B]'s header and stays with it, while "; topo" is above every
    // section and belongs to none.
    GravarBytes(caminho, "; topo\n[A]\nk=1\n[B]\n; nota\nk=2\n[a]\nk=3\n[C]\nk=4\n");
    TArquivoIni ini(caminho);
    ini.ApagarSecao("a");
    EXPECT_EQ(LerBytes(caminho), "; topo\r\n[B]\r\n; nota\r\nk=2\r\n\r\n[C]\r\nk=4\r\n");
    EXPECT_EQ(ini.Secoes(), (std::vector<std::string>{"B", "C"}));
    ini.ApagarSecao("Z"); // none: nothing written
    EXPECT_EQ(LerBytes(caminho), "; topo\r\n[B]\r\n; nota\r\nk=2\r\n\r\n[C]\r\nk=4\r\n");

    // Mode 0444 makes the save fail, as root too, since the class refuses a read-only file for
    // every user.
    ASSERT_EQ(::chmod(caminho.c_str(), 0444), 0);
    EXPECT_EQ(ErroDe([&] { ini.ApagarSecao("B"); }),
              Mensagem(sErroGravarArquivo, caminho, &sMotivoSomenteLeitura));
    // The deletion is undone in memory when the save fails; otherwise the object and the file
    // would disagree, and the next successful write would drop [B] after all.
    EXPECT_EQ(ini.LerTexto("B", "k"), "2") << "the content keeps it too";
}

TEST(ArquivoIni, SemArquivoNadaEGravado) {
    TPastaTemporaria pasta;
    const auto atual = std::filesystem::current_path();
    // The temporary folder becomes the working directory, so a file written by mistake under a
    // relative name would show up in its listing.
    std::filesystem::current_path(pasta.Caminho());
    TArquivoIni ini;
    ini.EscreverTexto("S", "k", "1");
    // The working directory belongs to the whole process, so it is put back before the checks and
    // before other tests run.
    std::filesystem::current_path(atual);
    EXPECT_EQ(ini.Texto(), "[S]\r\nk=1\r\n");
    EXPECT_TRUE(pasta.Nomes().empty());
}

TEST(ArquivoIni, ValorGravadoVoltaAparadoESemAspas) {
    TPastaTemporaria pasta;
    // Each object here lives for one statement, so the value read on the next line comes from the
    // disk. The text is stored raw, then read back trimmed to "x " in quotes and unquoted to x and
    // one blank: a value with outer blanks or quotes does not survive a round trip unchanged.
    TArquivoIni(pasta.Caminho("a.ini")).EscreverTexto("S", "k", "  \"x \"  ");
    EXPECT_EQ(TArquivoIni(pasta.Caminho("a.ini")).LerTexto("S", "k"), "x ");
}

// ---- Encodings -------------------------------------------------------------
// A file saved in another encoding reads right and loses no character when a
// key is written: the lines not written come back byte for byte, and the new
// value goes in the file's own encoding where it can.

// The UTF-16 bytes of a UTF-8 text, with the byte-order mark.
std::string Utf16(const std::string& texto, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // QString is walked in UTF-16 units, not characters, so "𝄞" comes out as its two surrogates,
    // each in the chosen byte order. For "ã", U+00E3, little endian gives E3 00 and big endian 00
    // E3.
    for (const QChar c : QString::fromStdString(texto)) {
        const auto alto = static_cast<char>(c.unicode() >> 8);
        const auto baixo = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? alto : baixo;
        bytes += bigEndian ? baixo : alto;
    }
    return bytes;
}

using TCodificacao = TArquivoIni::TCodificacao;

struct TCasoCodificacao {
    const char* Nome;
    std::string antes;
    // Read before the write, and again after it from a new object, apart from the key that was
    // written.
    std::vector<std::pair<std::string, std::string>> lidos; // key of [S], text it reads
    std::pair<std::string, std::string> escrita;            // key of [S], text written
    std::string depois;
    TCodificacao codificacao;
};

class Codificacao : public testing::TestWithParam<TCasoCodificacao> {};

// The bytes are compared as well as the values, because a text could read back right after the
// untouched lines had been converted to another encoding.
TEST_P(Codificacao, LeCertoENaoPerdeNenhumCaractere) {
    const TCasoCodificacao& caso = GetParam();
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    GravarBytes(caminho, caso.antes);
    TArquivoIni ini(caminho);
    EXPECT_EQ(ini.Codificacao(), caso.codificacao);
    for (const auto& [chave, texto] : caso.lidos) {
        EXPECT_EQ(ini.LerTexto("S", chave), texto) << chave;
    }
    ini.EscreverTexto("S", caso.escrita.first, caso.escrita.second);
    EXPECT_EQ(LerBytes(caminho), caso.depois);

    // A new object detects the encoding again from the saved bytes, so a file that mixes encodings
    // has to be readable on its own, without what the first object remembered.
    const TArquivoIni relido(caminho);
    for (const auto& [chave, texto] : caso.lidos) {
        // For this key the table still holds the old text, such as "José" before "JOSÉ DA
        // CONCEIÇÃO"; its new text is checked after the loop.
        if (chave != caso.escrita.first) {
            EXPECT_EQ(relido.LerTexto("S", chave), texto) << chave;
        }
    }
    EXPECT_EQ(relido.LerTexto("S", caso.escrita.first), caso.escrita.second);
}

// A UTF-16 mark decides by itself. Without one, a single line that is not valid UTF-8 makes the
// whole file count as CodigoDoSistema, and new values then go in Windows-1252 even beside UTF-8
// lines: "Ação" is written A\xE7\xE3o. Literals are split after \x93 because "a" and "b" are hex
// digits and would join the escape. The half pair needs its length, 18, spelled out: the text has
// zero bytes, and a std::string made from the bare literal would end at the first.
INSTANTIATE_TEST_SUITE_P(
    ArquivoIni, Codificacao,
    testing::Values(
        // As Notepad saves "ANSI" on a Brazilian Windows.
        TCasoCodificacao{"windows_1252",
                         "[S]\r\nPraca=S\xE3o Paulo\r\nNome=Jos\xE9\r\n",
                         {{"Praca", "São Paulo"}, {"Nome", "José"}},
                         {"Nome", "JOSÉ DA CONCEIÇÃO"},
                         "[S]\r\nPraca=S\xE3o Paulo\r\nNome=JOS\xC9 DA CONCEI\xC7\xC3O\r\n",
                         TCodificacao::CodigoDoSistema},
        TCasoCodificacao{"windows_1252_pontuacao",
                         "[S]\r\nk=\x93"
                         "a\x94 \x96 \x80 5\r\n",
                         {{"k", "“a” – € 5"}},
                         {"j", "“b” — ™"},
                         "[S]\r\nk=\x93"
                         "a\x94 \x96 \x80 5\r\nj=\x93"
                         "b\x94 \x97 \x99\r\n",
                         TCodificacao::CodigoDoSistema},
        // "Ł" has no byte in Windows-1252: that value goes in UTF-8, and still
        // reads right, since the guesser reads each value on its own.
        TCasoCodificacao{"windows_1252_com_caractere_que_ele_nao_tem",
                         "[S]\r\nPraca=S\xE3o Paulo\r\n",
                         {{"Praca", "São Paulo"}},
                         {"Nome", "ŁÓDŹ"},
                         "[S]\r\nPraca=S\xE3o Paulo\r\nNome=ŁÓDŹ\r\n",
                         TCodificacao::CodigoDoSistema},
        // In Windows-1252 "Ã©" would be the two bytes of a UTF-8 "é": it goes
        // in UTF-8, so that it does not read back as "é".
        TCasoCodificacao{"windows_1252_que_se_leria_como_utf8",
                         "[S]\r\nPraca=S\xE3o Paulo\r\n",
                         {{"Praca", "São Paulo"}},
                         {"Nome", "Ã©"},
                         "[S]\r\nPraca=S\xE3o Paulo\r\nNome=Ã©\r\n",
                         TCodificacao::CodigoDoSistema},
        // A UTF-8 file with one line typed in another editor.
        TCasoCodificacao{"utf8_com_uma_linha_em_1252",
                         "[S]\r\nPraca=São Paulo\r\nNome=Jos\xE9\r\n",
                         {{"Praca", "São Paulo"}, {"Nome", "José"}},
                         {"Outro", "Ação"},
                         "[S]\r\nPraca=São Paulo\r\nNome=Jos\xE9\r\nOutro=A\xE7\xE3o\r\n",
                         TCodificacao::CodigoDoSistema},
        TCasoCodificacao{"utf8_continua_utf8",
                         "[S]\r\nPraca=São Paulo\r\n",
                         {{"Praca", "São Paulo"}},
                         {"Nome", "JOSÉ"},
                         "[S]\r\nPraca=São Paulo\r\nNome=JOSÉ\r\n",
                         TCodificacao::Utf8},
        // As Notepad saves "Unicode".
        TCasoCodificacao{"utf16_little_endian",
                         Utf16("[S]\r\nPraca=São Paulo\r\n𝄞=clave\r\n", false),
                         {{"Praca", "São Paulo"}, {"𝄞", "clave"}},
                         {"Nome", "JOSÉ"},
                         Utf16("[S]\r\nPraca=São Paulo\r\n𝄞=clave\r\nNome=JOSÉ\r\n", false),
                         TCodificacao::Utf16LE},
        TCasoCodificacao{"utf16_big_endian",
                         Utf16("[S]\r\nPraca=São Paulo\r\n", true),
                         {{"Praca", "São Paulo"}},
                         {"Praca", "Ação"},
                         Utf16("[S]\r\nPraca=Ação\r\n", true),
                         TCodificacao::Utf16BE},
        // The file's rules hold in UTF-16 too: blanks trimmed, blank lines dropped.
        TCasoCodificacao{"utf16_com_comentario_e_brancos",
                         Utf16("; nota\r\n\r\n[S]\r\n k = \"1\" \r\n", false),
                         {{"k", "1"}},
                         {"j", "2"},
                         Utf16("; nota\r\n[S]\r\nk=\"1\"\r\nj=2\r\n", false),
                         TCodificacao::Utf16LE},
        // Half a surrogate pair is no character: it reads, and is written
        // back, as U+FFFD.
        TCasoCodificacao{"utf16_com_meio_par",
                         std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\x00\xD8\n\0", 18),
                         {{"k", "\uFFFD"}},
                         {"j", "2"},
                         Utf16("[S]\r\nk=\uFFFD\r\nj=2\r\n", false),
                         TCodificacao::Utf16LE}),
    NomeDoCaso());

// Every byte of Windows-1252 reads as one character that goes back to the
// same byte: writing back what was read gives the file it came from.
TEST(ArquivoIni, TodoByteDoCodigoDoSistemaVoltaComoEra) {
    std::string bytes;
    // An int counts here because a char could not go past 0xFF to end the loop. The run starts
    // with 0x80, which cannot begin a UTF-8 character, so the value cannot pass for UTF-8 and is
    // read as Windows-1252.
    for (int c = 0x80; c <= 0xFF; ++c) {
        bytes += static_cast<char>(c);
    }
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    const std::string antes = "[S]\r\nk=" + bytes + "\r\n";
    GravarBytes(caminho, antes);
    TArquivoIni ini(caminho);
    const std::string lido = ini.LerTexto("S", "k");
    // 128 bytes must give 128 UTF-16 units, one each, including the few values to which
    // Windows-1252 assigns no character.
    EXPECT_EQ(QString::fromStdString(lido).size(), 128);
    // Invalid UTF-8 turns into U+FFFD on the way through QString, so only valid text comes back
    // equal.
    EXPECT_EQ(QString::fromStdString(lido).toStdString(), lido); // valid UTF-8
    ini.EscreverTexto("S", "k", lido);
    EXPECT_EQ(LerBytes(caminho), antes);
}

// ---- Owner, group and mode -------------------------------------------------
// Made real as root, who may give files away; elsewhere the cases skip.

struct TCasoDono {
    const char* Nome;
    uid_t dono;
    gid_t grupo;
    mode_t modo;
};

class DonoEModo : public testing::TestWithParam<TCasoDono> {};

// The new content is first written to a file of its own, which would naturally belong to the
// running user; owner, group and mode have to be carried over from the file it replaces.
TEST_P(DonoEModo, SobrevivemAGravacao) {
    const TCasoDono& caso = GetParam();
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    GravarBytes(caminho, "[S]\r\nk=1\r\n");
    if (::chown(caminho.c_str(), caso.dono, caso.grupo) != 0) {
        GTEST_SKIP() << "só root dá um arquivo a outro dono";
    }
    // The mode is set after the owner because chown may clear the setuid and setgid bits.
    ASSERT_EQ(::chmod(caminho.c_str(), caso.modo), 0);
    TArquivoIni(caminho).EscreverTexto("S", "k", "2");
    EXPECT_EQ(LerBytes(caminho), "[S]\r\nk=2\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(caminho.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, caso.dono);
    EXPECT_EQ(info.st_gid, caso.grupo);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky,
    // so the 02660 case is compared in full.
    EXPECT_EQ(info.st_mode & 07777, caso.modo);
    EXPECT_EQ(pasta.Nomes(), std::vector<std::string>{"a.ini"});
}

// The ids are plain numbers; chown by root needs no account behind them. The cases change owner
// and group separately and together, so that copying only one of them would fail.
INSTANTIATE_TEST_SUITE_P(ArquivoIni, DonoEModo,
                         testing::Values(TCasoDono{"de_um_usuario_so_dele", 1000, 1000, 0600},
                                         TCasoDono{"do_root_com_grupo_de_outro", 0, 4321, 0640},
                                         TCasoDono{"dono_e_grupo_de_outros", 4321, 1234, 0664},
                                         TCasoDono{"bit_setgid", 1000, 1000, 02660}),
                         NomeDoCaso());

TEST(ArquivoIni, ArquivoNovoTemOModoDaMascaraDoProcesso) {
    // A new file starts from 0666 less the mask: 022 leaves 0644 and 027 leaves 0640. Creating it
    // with a fixed private mode and forgetting to widen it would fail here.
    for (const auto& [mascara, modo] : {std::pair<mode_t, mode_t>{022, 0644}, {027, 0640}}) {
        TPastaTemporaria pasta;
        const std::string caminho = pasta.Caminho("a.ini");
        // The mask belongs to the whole process, so it is changed just around the write and
        // restored before an assertion can leave the test.
        const mode_t anterior = ::umask(mascara);
        TArquivoIni(caminho).EscreverTexto("S", "k", "1");
        ::umask(anterior);
        struct stat info {};
        ASSERT_EQ(::stat(caminho.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, modo) << "máscara " << std::oct << mascara;
        EXPECT_EQ(info.st_uid, ::geteuid());
    }
}

// ---- Symbolic links ---------------------------------------------------------
// A save follows a link only to a regular file that belongs to the link's own
// owner. As root the cases give links and files to another user; elsewhere
// they skip. The object is made before the links are planted, as when someone
// plants them while the program runs: the save alone decides.

constexpr uid_t kOutroUsuario = 4321;

struct TLinkDoCaso {
    std::string nome;
    std::string alvo;
    // Owner of the link itself, not of what it points to; the save compares the two.
    uid_t dono;
};

struct TCasoLink {
    const char* Nome;
    std::vector<TLinkDoCaso> links; // the first one is a.ini, the file saved
    std::string arquivo;            // where a file is made ("" none); a folder in its path too
    uid_t donoArquivo = 0;
    // False expects the refusal, so a row that leaves it out is a refused case.
    bool segue = false;
    bool fifo = false;      // the file is a named pipe
    bool absolutos = false; // the links name their targets by absolute paths
};

class Links : public testing::TestWithParam<TCasoLink> {};

TEST_P(Links, SoSegueAteUmArquivoDoDonoDoLink) {
    const TCasoLink& caso = GetParam();
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    TArquivoIni ini(caminho);
    const std::string antes = "[S]\r\nk=1\r\n";
    if (!caso.arquivo.empty()) {
        const std::string arquivo = pasta.Caminho(caso.arquivo);
        // Makes "sub" for the targets in another folder; for a file right in the temporary folder
        // there is nothing to create.
        std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path());
        if (caso.fifo) {
            ASSERT_EQ(::mkfifo(arquivo.c_str(), 0644), 0);
        } else {
            GravarBytes(arquivo, antes);
        }
        // lchown changes the named object itself. For the links below this matters: chown would
        // follow them and change the target's owner instead.
        if (::lchown(arquivo.c_str(), caso.donoArquivo, caso.donoArquivo) != 0) {
            GTEST_SKIP() << "só root dá um arquivo a outro dono";
        }
    }
    for (const TLinkDoCaso& link : caso.links) {
        const std::string alvo = caso.absolutos ? pasta.Caminho(link.alvo) : link.alvo;
        const std::string nome = pasta.Caminho(link.nome);
        // symlink does not ask whether the target exists, so the broken link and the circle are
        // made the same way. A relative target is resolved from the folder the link is in.
        ASSERT_EQ(::symlink(alvo.c_str(), nome.c_str()), 0) << nome;
        if (::lchown(nome.c_str(), link.dono, link.dono) != 0) {
            GTEST_SKIP() << "só root dá um link a outro dono";
        }
    }
    // Taken once everything is in place, so a refused save can be shown to have changed nothing in
    // the folder.
    const std::vector<std::string> retrato = Retrato(pasta);

    if (!caso.segue) {
        EXPECT_EQ(ErroDe([&] { ini.EscreverTexto("S", "k", "2"); }),
                  Mensagem(sErroGravarArquivo, caminho, &sMotivoLink));
        EXPECT_EQ(Retrato(pasta), retrato);
        return;
    }
    ini.EscreverTexto("S", "k", "2");
    const std::string arquivo = pasta.Caminho(caso.arquivo);
    EXPECT_EQ(LerBytes(arquivo), "[S]\r\nk=2\r\n");
    struct stat info {};
    // lstat does not follow links, so this shows that the target itself is still a regular file
    // and still has its owner.
    ASSERT_EQ(::lstat(arquivo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_uid, caso.donoArquivo);
    // The links must survive as links with the same target text: the save replaces the file at the
    // end of the chain, not a.ini. Replacing a.ini would leave the real file old and cut the link.
    for (const TLinkDoCaso& link : caso.links) {
        EXPECT_EQ(std::filesystem::read_symlink(pasta.Caminho(link.nome)).string(),
                  caso.absolutos ? pasta.Caminho(link.alvo) : link.alvo);
    }
    EXPECT_EQ(Retrato(pasta).size(), retrato.size()); // no temporary file left
}

// Every link in the chain has to have the file's owner, and root is no exception in either
// direction. In the chain with one foreign link, a.ini and the file both belong to user 4321, but
// b belongs to root, so the save is refused. A broken link is refused too, rather than creating
// nada.ini where it points.
INSTANTIATE_TEST_SUITE_P(
    ArquivoIni, Links,
    testing::Values(
        TCasoLink{"link_e_arquivo_do_mesmo_usuario",
                  {{"a.ini", "real.ini", kOutroUsuario}},
                  "real.ini",
                  kOutroUsuario,
                  true},
        TCasoLink{"link_e_arquivo_do_root", {{"a.ini", "real.ini", 0}}, "real.ini", 0, true},
        TCasoLink{"caminho_absoluto", {{"a.ini", "real.ini", 0}}, "real.ini", 0, true, false, true},
        TCasoLink{"para_outra_pasta", {{"a.ini", "sub/real.ini", 0}}, "sub/real.ini", 0, true},
        TCasoLink{"cadeia_do_mesmo_usuario",
                  {{"a.ini", "b", kOutroUsuario}, {"b", "sub/real.ini", kOutroUsuario}},
                  "sub/real.ini",
                  kOutroUsuario,
                  true},
        TCasoLink{"de_outro_usuario_para_arquivo_do_root",
                  {{"a.ini", "real.ini", kOutroUsuario}},
                  "real.ini",
                  0},
        TCasoLink{"do_root_para_arquivo_de_outro_usuario",
                  {{"a.ini", "real.ini", 0}},
                  "real.ini",
                  kOutroUsuario},
        TCasoLink{"cadeia_com_um_link_de_outro_usuario",
                  {{"a.ini", "b", kOutroUsuario}, {"b", "real.ini", 0}},
                  "real.ini",
                  kOutroUsuario},
        TCasoLink{"quebrado", {{"a.ini", "nada.ini", 0}}, ""},
        TCasoLink{"em_circulo", {{"a.ini", "b", 0}, {"b", "a.ini", 0}}, ""},
        TCasoLink{"para_um_pipe", {{"a.ini", "real.ini", 0}}, "real.ini", 0, false, true}),
    NomeDoCaso());

// ---- What stands in the file's place ------------------------------------
// Only a regular file of at most TamanhoMaximoIni bytes is read. Anything
// else is refused at once with the reading step's message: a pipe is not
// waited on, a device or a huge file is not read into memory.

struct TCasoLugar {
    const char* Nome;
    // Puts the object at the path. It returns void because a fatal assertion inside needs that;
    // such a failure ends only this function, not the test that called it.
    void (*preparar)(const std::string& caminho);
    const TRecursoTexto* passo;
    const TRecursoTexto* motivo;
};

class LeituraRecusada : public testing::TestWithParam<TCasoLugar> {};

TEST_P(LeituraRecusada, NaHoraEComMensagem) {
    const TCasoLugar& caso = GetParam();
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    caso.preparar(caminho);
    const std::vector<std::string> retrato = Retrato(pasta);
    // The braces matter: TArquivoIni(caminho); would declare a new variable called caminho instead
    // of opening the path.
    EXPECT_EQ(ErroDe([&] { TArquivoIni{caminho}; }), Mensagem(*caso.passo, caminho, caso.motivo));
    EXPECT_EQ(Retrato(pasta), retrato);
}

// Reading follows a link and judges what it reaches, so the link to /dev/zero is refused as not a
// regular file, while a write to the same link is refused for being a link. One byte past the
// limit is the smallest size refused; the test below covers the limit itself.
INSTANTIATE_TEST_SUITE_P(
    ArquivoIni, LeituraRecusada,
    testing::Values(
        TCasoLugar{"pipe", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); },
                   &sErroLerArquivo, &sMotivoNaoComum},
        TCasoLugar{"link_para_dev_zero",
                   [](const std::string& c) { std::filesystem::create_symlink("/dev/zero", c); },
                   &sErroLerArquivo, &sMotivoNaoComum},
        TCasoLugar{"pasta", [](const std::string& c) { std::filesystem::create_directory(c); },
                   &sErroLerArquivo, &sMotivoNaoComum},
        TCasoLugar{"cem_megabytes", [](const std::string& c) { GravarEsparso(c, 100 << 20); },
                   &sErroLerArquivo, &sMotivoGrande},
        TCasoLugar{"um_byte_alem_do_limite",
                   [](const std::string& c) { GravarEsparso(c, TamanhoMaximoIni + 1); },
                   &sErroLerArquivo, &sMotivoGrande}),
    NomeDoCaso());

TEST(ArquivoIni, ArquivoDoTamanhoLimiteELidoEGravado) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    const std::string moldura = "[S]\r\nk=\r\n";
    // The frame "[S]", "k=" and two CRLFs take 9 bytes, so a value of the limit less 9 makes a
    // file of exactly TamanhoMaximoIni bytes.
    const std::string valor(TamanhoMaximoIni - moldura.size(), 'x');
    GravarBytes(caminho, "[S]\r\nk=" + valor + "\r\n");
    TArquivoIni ini(caminho);
    EXPECT_EQ(ini.LerTexto("S", "k"), valor);

    // A write that would pass the limit is refused; one that reaches it is not.
    const std::vector<std::string> retrato = Retrato(pasta);
    // One more byte gives limit + 1. The size is checked on the text to be saved, so the class
    // does not write a file that it would later refuse to read.
    EXPECT_EQ(ErroDe([&] { ini.EscreverTexto("S", "k", valor + "y"); }),
              Mensagem(sErroGravarArquivo, caminho, &sMotivoFicariaGrande));
    EXPECT_EQ(Retrato(pasta), retrato);
    EXPECT_EQ(ini.LerTexto("S", "k"), valor);
    // A new value of the same length brings the file to the limit again and must pass, which also
    // shows that the refused write left the object usable.
    ini.EscreverTexto("S", "k", std::string(valor.size(), 'y'));
    EXPECT_EQ(LerBytes(caminho).size(), TamanhoMaximoIni);
}

// A write neither goes into nor replaces what is not a regular file. The
// object is made first, as when the thing is put there while the program runs.
class EscritaRecusada : public testing::TestWithParam<TCasoLugar> {};

TEST_P(EscritaRecusada, NaoEntraNemSubstitui) {
    const TCasoLugar& caso = GetParam();
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    // The path is still empty here, so the constructor has nothing to refuse and the error below
    // can only come from the write.
    TArquivoIni ini(caminho);
    caso.preparar(caminho);
    const std::vector<std::string> retrato = Retrato(pasta);
    EXPECT_EQ(ErroDe([&] { ini.EscreverTexto("S", "k", "1"); }),
              Mensagem(*caso.passo, caminho, caso.motivo));
    EXPECT_EQ(Retrato(pasta), retrato);
}

// Opening a pipe for writing waits for a reader, so a save that went into it would hang here
// instead of failing. Renaming a new file over the pipe or the link would succeed, so the refusal
// has to come from looking at what is there.
INSTANTIATE_TEST_SUITE_P(
    ArquivoIni, EscritaRecusada,
    testing::Values(
        TCasoLugar{"pipe", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0666), 0); },
                   &sErroGravarArquivo, &sMotivoNaoComum},
        TCasoLugar{"pasta", [](const std::string& c) { std::filesystem::create_directory(c); },
                   &sErroGravarArquivo, &sMotivoNaoComum},
        TCasoLugar{"link_para_dev_zero",
                   [](const std::string& c) { std::filesystem::create_symlink("/dev/zero", c); },
                   &sErroGravarArquivo, &sMotivoLink}),
    NomeDoCaso());

// ---- Failures ------------------------------------------------------------

TEST(ArquivoIni, ArquivoSemPermissaoDeLeituraDaErroAoAbrir) {
    TPastaTemporaria pasta;
    const std::string semLeitura = pasta.Caminho("a.ini");
    GravarBytes(semLeitura, "[S]\nk=1\n");
    // Mode 0200 lets the owner write but not read, so opening fails before any content is seen,
    // and the message names the opening step instead of the reading one.
    ASSERT_EQ(::chmod(semLeitura.c_str(), 0200), 0);
    TSemPrivilegioArquivos semPrivilegio;
    // Tries the real access first: where the system opens the file in spite of its mode, the error
    // cannot be provoked.
    if (PodeAbrir(semLeitura, O_RDONLY)) {
        GTEST_SKIP() << "este sistema lê arquivos sem permissão de leitura";
    }
    EXPECT_EQ(ErroDe([&] { TArquivoIni{semLeitura}; }),
              Mensagem(sErroAbrirArquivo, semLeitura, &sMotivoSemPermissao));
}

// A read-only file stays as it is for every user, root included, as the
// read-only attribute keeps a file on Windows; and everyone is told the same.
// Made real as root, with and without root's power over permission bits.

struct TCasoSomenteLeitura {
    const char* Nome;
    uid_t dono; // 0: the process's own user
    mode_t modo;
};

class SomenteLeitura : public testing::TestWithParam<TCasoSomenteLeitura> {};

TEST_P(SomenteLeitura, NaoMudaParaNinguem) {
    const TCasoSomenteLeitura& caso = GetParam();
    // Root passes over permission bits, so a save that relied on the kernel's refusal would go
    // through in the first round. Both rounds must give the same message.
    for (const bool comPrivilegio : {true, false}) {
        SCOPED_TRACE(comPrivilegio ? "com privilégio" : "sem privilégio");
        TPastaTemporaria pasta;
        const std::string caminho = pasta.Caminho("a.ini");
        const std::string antes = "[S]\nk=1\n";
        GravarBytes(caminho, antes);
        // Zero stands for the current user, so those rows need no chown and run without root as
        // well.
        const uid_t dono = caso.dono == 0 ? ::geteuid() : caso.dono;
        if (dono != ::geteuid() && ::chown(caminho.c_str(), dono, dono) != 0) {
            GTEST_SKIP() << "só root dá um arquivo a outro dono";
        }
        ASSERT_EQ(::chmod(caminho.c_str(), caso.modo), 0);
        TArquivoIni ini(caminho);
        const std::vector<std::string> retrato = Retrato(pasta);
        // The optional lets the privilege be dropped in one round only and holds that state until
        // the round ends. The object has read the file by then, so only the write is under test.
        std::optional<TSemPrivilegioArquivos> semPrivilegio;
        if (!comPrivilegio) {
            semPrivilegio.emplace();
        }
        EXPECT_EQ(ErroDe([&] { ini.EscreverTexto("S", "k", "2"); }),
                  Mensagem(sErroGravarArquivo, caminho, &sMotivoSomenteLeitura));
        EXPECT_EQ(Retrato(pasta), retrato);
        EXPECT_EQ(ini.LerTexto("S", "k"), "1"); // the content did not take the value either
    }
}

// In 0464 the group may write and the owner may not, and the save is still refused: write
// permission for someone else does not make the file writable. The rows of user 1000 need root to
// set up.
INSTANTIATE_TEST_SUITE_P(ArquivoIni, SomenteLeitura,
                         testing::Values(TCasoSomenteLeitura{"proprio_0444", 0, 0444},
                                         TCasoSomenteLeitura{"proprio_0400", 0, 0400},
                                         // The owner took their own write permission away.
                                         TCasoSomenteLeitura{"proprio_sem_escrita_do_dono", 0,
                                                             0464},
                                         TCasoSomenteLeitura{"de_outro_usuario_0444", 1000, 0444},
                                         TCasoSomenteLeitura{"de_outro_usuario_0555", 1000, 0555}),
                         NomeDoCaso());

TEST(ArquivoIni, PastaSomenteLeituraDaErroENaoMuda) {
    TPastaTemporaria pasta;
    const std::string existente = pasta.Caminho("a.ini");
    const std::string antes = "[S]\nk=1\n";
    GravarBytes(existente, antes);
    const std::string novo = pasta.Caminho("novo.ini");
    // Without write permission on the folder no entry can be added or replaced, although a.ini
    // itself keeps its own write permission.
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0555), 0);
    {
        // The inner block limits the lost privilege to the attempts; the checks of content and
        // listing run after it is back.
        TSemPrivilegioArquivos semPrivilegio;
        // The probe may create the file when the folder does accept it, so it is removed before
        // skipping.
        if (PodeAbrir(pasta.Caminho("teste"), O_WRONLY | O_CREAT)) {
            ::unlink(pasta.Caminho("teste").c_str());
            GTEST_SKIP() << "este sistema grava em pastas somente leitura";
        }
        // The file itself may be written; the folder takes no new file.
        TArquivoIni ini(existente);
        // The reason is the same for both files but the step differs: an existing file could not
        // be replaced, a new one could not be created.
        EXPECT_EQ(ErroDe([&] { ini.EscreverTexto("S", "k", "2"); }),
                  Mensagem(sErroSubstituirArquivo, existente, &sMotivoPastaSemPermissao));
        EXPECT_EQ(ErroDe([&] { TArquivoIni(novo).EscreverTexto("S", "k", "2"); }),
                  Mensagem(sErroCriarArquivo, novo, &sMotivoPastaSemPermissao));
    }
    EXPECT_EQ(LerBytes(existente), antes);
    EXPECT_EQ(pasta.Nomes(), std::vector<std::string>{"a.ini"});
}

TEST(ArquivoIni, PastaQueNaoPodeSerCriadaDaErro) {
    TPastaTemporaria pasta;
    // A regular file stands where the folder is needed, so the creation fails for every user, root
    // included. The message names that folder, not the ini file.
    GravarBytes(pasta.Caminho("arquivo"), "x");
    const std::string caminho = pasta.Caminho("arquivo/a.ini");
    EXPECT_EQ(ErroDe([&] { TArquivoIni(caminho).EscreverTexto("S", "k", "1"); }),
              sErroCriarPasta.TextoQt()
                  .arg(QString::fromStdString(pasta.Caminho("arquivo")))
                  .toStdString());
}

// ---- Interrupted writes --------------------------------------------------
// A child process writes; the parent looks at the file afterwards.

constexpr int kErroEsperado = 10;

// Runs acao in a child process whose files cannot grow past limite bytes, and
// returns its wait status. With SIGXFSZ ignored a write past the limit fails
// as on a full disk; with it in force the kernel kills the child right there.
template <typename F> int EmProcessoFilho(rlim_t limite, bool ignorarSinal, F&& acao) {
    const pid_t filho = ::fork();
    if (filho == 0) {
        // SIGXFSZ dumps core by default; a zero limit keeps the killed child from leaving one.
        const rlimit semCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &semCore);
        const rlimit tamanho{limite, limite};
        ::setrlimit(RLIMIT_FSIZE, &tamanho);
        std::signal(SIGXFSZ, ignorarSinal ? SIG_IGN : SIG_DFL);
        // The child must not return into the test, where it would go on as a second copy of the
        // runner. _exit also skips destructors and buffered output, so what the parent holds, such
        // as the temporary folder, is left to the parent.
        acao();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(filho, &status, 0);
    // The raw status is returned because callers have to tell an exit code from a death by signal.
    return status;
}

TEST(ArquivoIni, DiscoCheioDaErroEMantemOArquivoAntigo) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    const std::string antes = "[S]\r\nk=antigo\r\n";
    GravarBytes(caminho, antes);
    // The value has 64 << 10 = 65536 bytes against a limit of 4096, so the write fails partway and
    // not at the start.
    const int status = EmProcessoFilho(4096, true, [&] {
        try {
            // An exception cannot cross to the parent, so the result travels as an exit code: 10
            // for the expected message, 1 for another one, and 0 if the write went through. The
            // message expected here has no reason after the path.
            TArquivoIni(caminho).EscreverTexto("S", "k", std::string(64 << 10, 'x'));
        } catch (const EErro& e) {
            ::_exit(e.what() == Mensagem(sErroGravarArquivo, caminho) ? kErroEsperado : 1);
        }
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kErroEsperado);
    EXPECT_EQ(LerBytes(caminho), antes);
    // A process that survives the failure has to remove its unfinished file.
    EXPECT_EQ(pasta.Nomes(), std::vector<std::string>{"a.ini"});
}

TEST(ArquivoIni, ProcessoMortoNoMeioDaEscritaDeixaOArquivoAntigoInteiro) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    const std::string antes = "[S]\r\nk=antigo\r\n";
    GravarBytes(caminho, antes);
    const int status = EmProcessoFilho(4096, false, [&] {
        TArquivoIni(caminho).EscreverTexto("S", "k", std::string(64 << 10, 'x'));
    });
    // Death by SIGXFSZ proves that the child was stopped while writing, not before or after. A
    // killed process runs no cleanup, so only the old file's content is checked.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(LerBytes(caminho), antes);
}

// A child process writes a new file over the old one and stops itself between
// the two steps of the write, where the test's pause puts it: the new content
// whole in a file of its own, beside the old file, which is not yet replaced.
// Killed there, it leaves the old file whole; let go on, the new one.
struct TCasoEntreOsPassos {
    const char* Nome;
    bool Matar; // else the child goes on
};

class ProcessoEntreOsPassos : public testing::TestWithParam<TCasoEntreOsPassos> {};

// What the stopped process has open that holds exactly these bytes.
bool ArquivoAbertoCom(pid_t processo, const std::string& bytes) {
    const std::string pasta = "/proc/" + std::to_string(processo) + "/fd";
    // Each entry in /proc/<pid>/fd leads to an open file, so the new content is found even if its
    // file has no name in any folder.
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        std::error_code erro;
        // Follows the entry to what is open, and passes over pipes and terminals, where reading
        // could block. With the error code an entry that cannot be examined counts as not regular
        // instead of throwing.
        if (std::filesystem::is_regular_file(entrada.path(), erro) &&
            LerBytes(entrada.path().string()) == bytes) {
            return true;
        }
    }
    return false;
}

TEST_P(ProcessoEntreOsPassos, DaEscritaDeixaUmArquivoInteiro) {
    TPastaTemporaria pasta;
    const std::string caminho = pasta.Caminho("a.ini");
    // Old and new differ in both length and letter, 256 KiB of "a" and 512 KiB of "b", so a
    // truncated or mixed file would equal neither.
    const std::string valorB(512 * 1024, 'b');
    const std::string arquivoA = "[S]\r\nk=" + std::string(256 * 1024, 'a') + "\r\n";
    const std::string arquivoB = "[S]\r\nk=" + valorB + "\r\n";
    GravarBytes(caminho, arquivoA);

    // Ended whatever happens, so that no stopped child outlives a failed assertion.
    struct TFilho {
        pid_t Pid = -1;
        // SIGKILL ends a stopped process too, and the wait collects it so that no zombie stays
        // behind. In the child Pid is 0, so the test for > 0 keeps it from signalling its own
        // process group.
        ~TFilho() {
            if (Pid > 0) {
                ::kill(Pid, SIGKILL);
                ::waitpid(Pid, nullptr, 0);
            }
        }
    } filho;
    filho.Pid = ::fork();
    if (filho.Pid == 0) {
        const rlimit semCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &semCore);
        // Set after the fork, so the pause exists only in the child and the parent's own writes
        // are not stopped.
        DefinirPausaEscrita([] { ::raise(SIGSTOP); });
        try {
            TArquivoIni(caminho).EscreverTexto("S", "k", valorB);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    ASSERT_GT(filho.Pid, 0);
    const pid_t pid = filho.Pid;
    int status = 0;
    // WUNTRACED makes the wait return when the child stops. Without it the parent would wait for
    // an end that cannot come, as only the parent lets the child go on.
    ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the child ended before the pause";
    // Stopped between the steps: the new content written, the old file in place.
    EXPECT_TRUE(ArquivoAbertoCom(pid, arquivoB));
    // Compared through EXPECT_TRUE so that a failure prints the size and not hundreds of kilobytes
    // of text.
    EXPECT_TRUE(LerBytes(caminho) == arquivoA) << LerBytes(caminho).size() << " bytes";

    ::kill(pid, GetParam().Matar ? SIGKILL : SIGCONT);
    // With no flags this waits for the child's end.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The child has been collected, and its number may be given to another process, so the
    // destructor must not signal it.
    filho.Pid = -1;
    if (GetParam().Matar) {
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        // The pause comes after the new content is complete, so even then a death before the
        // replacement must leave the old file as the visible one.
        EXPECT_TRUE(LerBytes(caminho) == arquivoA) << LerBytes(caminho).size() << " bytes";
    } else {
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(LerBytes(caminho) == arquivoB) << LerBytes(caminho).size() << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ProcessoEntreOsPassos,
                         testing::Values(TCasoEntreOsPassos{"MortoDeixaOAntigo", true},
                                         TCasoEntreOsPassos{"SoltoGravaONovo", false}),
                         NomeDoCaso());

} // namespace
