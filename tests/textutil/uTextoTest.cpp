#include "textutil/uTexto.h"

#include "platform/core/uCodigoPagina.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

// "três" in UTF-8: t r 0xC3 0xAA s.
const std::string Tres = "três";

// The characters of a text, one CopiaTexto(texto, i, 1) each, up to the first
// position past the end.
std::vector<std::string> Caracteres(const std::string& texto) {
    std::vector<std::string> caracteres;
    for (int32_t i = 1;; ++i) {
        std::string c = CopiaTexto(texto, i, 1);
        if (c.empty()) {
            return caracteres;
        }
        caracteres.push_back(std::move(c));
    }
}

TEST(CopiaTexto, CaracteresNaoBytes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Caracteres(""), V{});
    EXPECT_EQ(Tres.size(), 5u);
    EXPECT_EQ(Caracteres(Tres), (V{"t", "r", "ê", "s"}));
    EXPECT_EQ(Caracteres("ação €𝄞"), (V{"a", "ç", "ã", "o", " ", "€", "𝄞"}));
}

TEST(CopiaTexto, ByteQueNaoIniciaSequenciaEUmCaractere) {
    struct Caso {
        std::string texto;
        std::vector<std::string> caracteres;
    };
    const Caso casos[] = {
        {"\xFF", {"\xFF"}},
        {"a\x80\x80z", {"a", "\x80", "\x80", "z"}},             // stray continuation bytes
        {"tr\xEAs", {"t", "r", "\xEA", "s"}},                   // Windows-1252 ê: lead byte alone
        {"\xC3", {"\xC3"}},                                     // sequence cut at the end
        {"\xE2\x82", {"\xE2", "\x82"}},                         // three-byte lead, one continuation
        {"\xC0\xAF", {"\xC0", "\xAF"}},                         // overlong form
        {"\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},             // surrogate
        {"\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}}, // above U+10FFFF
        {"a\0b"s, {"a", "\0"s, "b"}},                           // NUL is a character
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Caracteres(c.texto), c.caracteres) << c.texto;
    }
}

TEST(CopiaTexto, ExemplosPorCaractere) {
    struct Caso {
        std::string texto;
        int32_t inicio;
        int32_t quantidade;
        std::string esperado;
    };
    const Caso casos[] = {
        {"abcdef", 0, 3, "ab"},
        {"abcdef", -2, 3, ""},
        {"abcdef", 5, 10, "ef"},
        {"abcdef", 7, 2, ""},
        {"abcdef", 1, 0, ""},
        {"abcdef", 2, -1, ""},
        {"abcdef", 6, 1, "f"},
        {Tres, 3, 1, "ê"},
        {Tres, 2, 2, "rê"},
        {"tr\xEAs", 3, 2, "\xEAs"},
        {"abc", INT32_MIN, INT32_MAX, ""},
        {"abc", INT32_MAX, INT32_MAX, ""},
        {"abc", 2, INT32_MAX, "bc"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CopiaTexto(c.texto, c.inicio, c.quantidade), c.esperado)
            << c.texto << " " << c.inicio << " " << c.quantidade;
    }
}

TEST(PosicaoTexto, PosicaoEmCaracteres) {
    struct Caso {
        std::string procurado;
        std::string texto;
        int32_t inicio;
        int32_t posicao;
    };
    const Caso casos[] = {
        {"s", Tres, 1, 4},
        {"ê", Tres, 1, 3},
        {"b", "abcabc", 1, 2},
        {"b", "abcabc", 3, 5},
        {"b", "abcabc", 6, 0},
        {"b", "abcabc", 0, 2},
        {"", "abc", 1, 0},
        {"x", "", 1, 0},
        {"abcd", "abc", 1, 0},
        {"_", "ação_x", 1, 5},
        // A match inside a character is no match: 0xAA is the tail of ê.
        {"\xAA", Tres, 1, 0},
        {"\xAA", Tres + "\xAA", 1, 5},
        {"c", "ab\0c"s, 1, 4},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(PosicaoTexto(c.procurado, c.texto, c.inicio), c.posicao)
            << c.procurado << " in " << c.texto << " from " << c.inicio;
    }
}

TEST(TextoAntes, ParteAntesDoPrimeiroSeparador) {
    EXPECT_EQ(TextoAntes("abc_def", "_"), "abc");
    EXPECT_EQ(TextoAntes("abc_def_ghi", "_"), "abc");
    EXPECT_EQ(TextoAntes("abc", "_"), "abc");
    EXPECT_EQ(TextoAntes("_abc", "_"), "");
    EXPECT_EQ(TextoAntes("abc_def", ""), "abc_def");
    EXPECT_EQ(TextoAntes("ação.po", "."), "ação");
}

TEST(TextoIgual, IgnoraCaixaComRegrasUnicode) {
    EXPECT_TRUE(TextoIgual("ExTranslation", "EXTRANSLATION"));
    EXPECT_TRUE(TextoIgual("ação", "AÇÃO"));
    EXPECT_TRUE(TextoIgual("", ""));
    EXPECT_FALSE(TextoIgual("abc", "abc "));
    EXPECT_FALSE(TextoIgual("abc", "abd"));
    // Bytes that are not UTF-8 are compared as they are, not as one replacement mark.
    EXPECT_FALSE(TextoIgual("\xFF", "\xFE"));
    EXPECT_TRUE(TextoIgual("a\xFF", "A\xFF"));
}

TEST(MaiusculasTexto, UnicodeCompletoSemRegrasDeIdioma) {
    EXPECT_EQ(MaiusculasTexto("três milhões de reais"), "TRÊS MILHÕES DE REAIS");
    EXPECT_EQ(MaiusculasTexto("straße"), "STRASSE");
    EXPECT_EQ(MaiusculasTexto("i"), "I");
    EXPECT_EQ(MaiusculasTexto(""), "");
    EXPECT_EQ(MaiusculasTexto("a\0b"s), "A\0B"s);
    EXPECT_EQ(MaiusculasTexto("é\xFFé"), "É\xFFÉ");
    EXPECT_EQ(MaiusculasTexto("tr\xEAs"), "TR\xEAS");
}

TEST(SomenteNumeros, GuardaSoOsDigitosAscii) {
    EXPECT_EQ(SomenteNumeros("R$ 1.234,56"), "123456");
    EXPECT_EQ(SomenteNumeros("abc"), "");
    EXPECT_EQ(SomenteNumeros(""), "");
    EXPECT_EQ(SomenteNumeros("1\0"s
                             "2\xFF"
                             "3"),
              "123");
    EXPECT_EQ(SomenteNumeros("١٢٣ 4"), "4"); // Arabic-Indic digits are not ASCII
}

TEST(ControleBidirecional, SoOsControlesDeDirecao) {
    for (const char32_t c : {U'\u061C', U'\u200E', U'\u200F', U'\u202A', U'\u202B', U'\u202C',
                             U'\u202D', U'\u202E', U'\u2066', U'\u2067', U'\u2068', U'\u2069'}) {
        EXPECT_TRUE(ControleBidirecional(c)) << std::hex << static_cast<uint32_t>(c);
    }
    // Their neighbours, other invisible characters, and right-to-left letters,
    // which are text.
    for (const char32_t c :
         {U'\u061B', U'\u061D', U'\u200D', U'\u2010', U'\u2029', U'\u202F', U'\u2065', U'\u206A',
          U'\u200B', U'\uFEFF', U'\u05D0', U'\u0627', U'A', U'\0'}) {
        EXPECT_FALSE(ControleBidirecional(c)) << std::hex << static_cast<uint32_t>(c);
    }
}

TEST(ParaUTF8, Utf8ValidoPassaIntacto) {
    for (const std::string& texto : {""s, "abc"s, "Um milhão de Reais"s,
                                     "\xEF\xBB\xBF"
                                     "abc"s,
                                     "a\0b"s, "𝄞"s}) {
        EXPECT_EQ(ParaUTF8(texto), texto);
    }
}

TEST(ParaUTF8, ByteUnicoViraUtf8) {
    EXPECT_EQ(ParaUTF8("Um milh\xE3o de Reais"), "Um milhão de Reais");
    EXPECT_EQ(ParaUTF8("tr\xEAs milh\xF5"
                       "es"),
              "três milhões");
    EXPECT_EQ(ParaUTF8("\xFF"), "ÿ");
    // One bad byte makes the whole text single-byte, as the guesser says.
    EXPECT_EQ(ParaUTF8("é\xE9"), "Ã©é");
}

// Where the system speaks UTF-8 the code page is Windows-1252: the bytes
// 0x80..0x9F are its typographic characters, as Notepad meant them, and the
// five it leaves unassigned read as the controls of the same number.
TEST(ParaUTF8, Windows1252) {
    EXPECT_EQ(ParaUTF8("\x93"
                       "aspas\x94 \x96 \x97 \x80 \x99 \x85"),
              "“aspas” – — € ™ …");
    EXPECT_EQ(ParaUTF8("\x8A\x8C\x8E\x9A\x9C\x9E\x9F\x83"), "ŠŒŽšœžŸƒ");
    EXPECT_EQ(ParaUTF8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

// Every byte of the code page reads as one character that goes back to it.
TEST(CodigoDoSistema, CadaByteVaiEVolta) {
    for (int c = 0; c < 256; ++c) {
        const std::string byte(1, static_cast<char>(c));
        const std::string texto = DoCodigoDoSistema(byte);
        EXPECT_TRUE(Utf8Valido(texto)) << c;
        EXPECT_EQ(ParaCodigoDoSistema(texto), byte) << c;
    }
    EXPECT_EQ(ParaCodigoDoSistema("São Paulo – 5 €"), "S\xE3o Paulo \x96 5 \x80");
    EXPECT_EQ(ParaCodigoDoSistema(""), "");
    // No byte for these, and bytes that are not UTF-8 are no text to convert.
    for (const std::string& sem : {"ŁÓDŹ"s, "𝄞"s, "a\u20ACb\u0100"s, "\xE3o"s}) {
        EXPECT_EQ(ParaCodigoDoSistema(sem), std::nullopt) << sem;
    }
}

TEST(CodigoDoSistema, Utf8Valido) {
    for (const std::string& valido : {""s, "abc"s, "ação"s, "𝄞"s, "\xEF\xBB\xBF"s, "\uFFFD"s}) {
        EXPECT_TRUE(Utf8Valido(valido)) << valido;
    }
    // Stray continuation, cut short, overlong, surrogate, above U+10FFFF.
    for (const std::string& invalido : {"\x80"s, "a\xC3"s, "\xC0\xAF"s, "\xE0\x80\xAF"s,
                                        "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s, "S\xE3o"s}) {
        EXPECT_FALSE(Utf8Valido(invalido)) << invalido;
    }
}

TEST(TextoQualquer, TextosLongosEInvalidosNaoFalham) {
    std::string longo;
    for (int i = 0; i < 100000; ++i) {
        longo += static_cast<char>(i * 37 % 256);
    }
    EXPECT_EQ(CopiaTexto(longo, 1, INT32_MAX), longo);
    EXPECT_EQ(CopiaTexto(longo, 2, INT32_MAX), longo.substr(1));
    EXPECT_EQ(PosicaoTexto("não está", longo, 1), 0);
    const std::string convertido = ParaUTF8(longo);
    EXPECT_EQ(ParaUTF8(convertido), convertido); // the result is valid UTF-8
    EXPECT_TRUE(TextoIgual(longo, longo));
}

} // namespace
