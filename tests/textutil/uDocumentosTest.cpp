#include <string>

#include <gtest/gtest.h>

#include "textutil/uDocumentos.h"
#include "platform/core/uErros.h"
#include "textutil/uTexto.h"

using namespace std::string_literals;

namespace {

TEST(FormatarCpfCnpj, MascaraPelaContagemDeDigitos) {
    struct Caso {
        std::string texto;
        std::string esperado;
    };
    const Caso casos[] = {
        {"", ""},
        {"12.345", "12.345"},
        {"123456789012", "123456789012"},
        {"1234567890123", "1234567890123"},
        {"123", "123"},
        {"11144477735", "111.444.777-35"},
        {"111 444 777 35", "111.444.777-35"},
        {"111444777-35", "111.444.777-35"},
        {" 111.444.777-35 ", "111.444.777-35"},
        {"11222333000181", "11.222.333/0001-81"},
        {"11.222.333/000181", "11.222.333/0001-81"},
        {"CPF: 111.444.777-36", "111.444.777-36"}, // check digits are not looked at
        {"abc", "abc"},
        {"\xFF\0"s, "\xFF\0"s},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormatarCpfCnpj(c.texto), c.esperado) << c.texto;
    }
}

TEST(FormatarCpfCnpj, CadaMascaraSoComSuaContagem) {
    EXPECT_EQ(FormatarCpf("11144477735"), "111.444.777-35");
    EXPECT_EQ(FormatarCpf("11222333000181"), "11222333000181");
    EXPECT_EQ(FormatarCnpj("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(FormatarCnpj("11144477735"), "11144477735");
}

TEST(SomaPonderada, PesosCiclicos) {
    // Weights from the right: 2..9 then 2 again.
    EXPECT_EQ(SomaPonderada("", 2, 9, 2), 0);
    EXPECT_EQ(SomaPonderada("1", 2, 9, 2), 2);
    EXPECT_EQ(SomaPonderada("1111111111", 2, 9, 2), 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 2 + 3);
    EXPECT_EQ(SomaPonderada("111444777", 2, 11, 2), 162);
    EXPECT_EQ(SomaPonderada("1114447773", 2, 11, 2), 204);
    EXPECT_EQ(SomaPonderada("112223330001", 2, 9, 2), 102);
    EXPECT_EQ(SomaPonderada("1122233300018", 2, 9, 2), 120);
    // Falling weights: 9, 8, ..., 3, then back to 9.
    EXPECT_EQ(SomaPonderada("11111111", 9, 3, 9), 9 + 8 + 7 + 6 + 5 + 4 + 3 + 9);
}

TEST(SomaPonderada, CaractereQueNaoEDigitoEErro) {
    EXPECT_THROW(SomaPonderada("12x", 2, 9, 2), EErro);
    EXPECT_THROW(DigitoModulo11(" "), EErro);
}

TEST(DigitoModulo11, ExemplosDeUmArgumento) {
    struct Caso {
        std::string digitos;
        uint8_t resto;
        char digito;
    };
    const Caso casos[] = {{"1", 2, '9'}, {"5", 10, '1'}, {"6", 1, '0'}, {"", 0, '0'}};
    for (const auto& c : casos) {
        uint8_t resto = 99;
        EXPECT_EQ(DigitoModulo11(c.digitos, 2, 9, 2, resto), c.digito) << c.digitos;
        EXPECT_EQ(resto, c.resto) << c.digitos;
        EXPECT_EQ(DigitoModulo11(c.digitos), c.digito) << c.digitos;
    }
}

TEST(DigitoModulo11, ExemplosResolvidos) {
    uint8_t resto = 0;
    EXPECT_EQ(DigitoModulo11("111444777", 2, 11, 2, resto), '3');
    EXPECT_EQ(resto, 8);
    EXPECT_EQ(DigitoModulo11("1114447773", 2, 11, 2, resto), '5');
    EXPECT_EQ(resto, 6);
    EXPECT_EQ(DigitoModulo11("111444777", 2, 11), '3');
    EXPECT_EQ(DigitoModulo11("112223330001", 2, 9, 2, resto), '8');
    EXPECT_EQ(resto, 3);
    EXPECT_EQ(DigitoModulo11("1122233300018", 2, 9, 2, resto), '1');
    EXPECT_EQ(resto, 10);
}

TEST(CpfValido, SoOsDigitosNusOuAMascaraCompleta) {
    struct Caso {
        std::string texto;
        bool valido;
    };
    const Caso casos[] = {
        {"111.444.777-35", true},     {"11144477735", true},     {"111444777-35", false},
        {"111.444.77735", false},     {"111.444.777/35", false}, {" 111.444.777-35", false},
        {"111.444.777-35 ", false},   {"111.444.777-36", false}, {"111.444.777-45", false},
        {"11111111111", false},       {"111.111.111-11", false}, {"", false},
        {"1114447773", false},        {"111444777350", false},   {"111,444,777-35", false},
        {"111.444.777-35\0"s, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CpfValido(c.texto), c.valido) << c.texto;
    }
}

TEST(CnpjValido, SoOsDigitosNusOuAMascaraCompleta) {
    struct Caso {
        std::string texto;
        bool valido;
    };
    const Caso casos[] = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"11.222.333/000181", false},
        {"11.222.333.0001-81", false},
        {" 11.222.333/0001-81", false},
        {"11.222.333/0001-82", false},
        {"11.222.333/0001-91", false},
        {"00000000000000", false},
        {"00.000.000/0000-00", false},
        {"11111111111111", false},
        // Branch 0000 is refused even with matching check digits (0 and 9).
        {"11222333000009", false},
        {"11.222.333/0000-09", false},
        {"", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CnpjValido(c.texto), c.valido) << c.texto;
    }
}

TEST(CpfCnpjValido, QualquerUmDosDois) {
    EXPECT_TRUE(CpfCnpjValido("111.444.777-35"));
    EXPECT_TRUE(CpfCnpjValido("11144477735"));
    EXPECT_TRUE(CpfCnpjValido("11.222.333/0001-81"));
    EXPECT_TRUE(CpfCnpjValido("11222333000181"));
    EXPECT_FALSE(CpfCnpjValido(""));
    EXPECT_FALSE(CpfCnpjValido("123"));
    EXPECT_FALSE(CpfCnpjValido("111.444.777-35/0001"));
}

TEST(CpfCnpjValido, QualquerByteNaoFalha) {
    std::string longo(200000, '1');
    longo[5] = '\xFF';
    longo[7] = '\0';
    EXPECT_FALSE(CpfCnpjValido(longo));
    EXPECT_EQ(FormatarCpfCnpj(longo), longo);
    EXPECT_FALSE(CpfCnpjValido("\xC3\xA1\xFF\xFE"));
    // A sum beyond 32 bits wraps around instead of overflowing: 2e6 * 9 * 255 mod 2^32.
    EXPECT_EQ(SomaPonderada(std::string(2000000, '9'), 255, 255, 255), 295032704);
}

// Alphanumeric CNPJ. The check digits below were computed apart from this code,
// from the Receita's published rule (value = ASCII code - 48, the CNPJ weights,
// remainder 0 or 1 gives 0).
TEST(CnpjAlfanumerico, ExemploDaReceitaNasDuasFormas) {
    EXPECT_EQ(SomaPonderada("12ABC34501DE", 2, 9, 2), 459);
    EXPECT_EQ(DigitoModulo11("12ABC34501DE"), '3');
    EXPECT_EQ(DigitoModulo11("12ABC34501DE3"), '5');
    EXPECT_TRUE(CnpjValido("12ABC34501DE35"));
    EXPECT_TRUE(CnpjValido("12.ABC.345/01DE-35"));
    EXPECT_TRUE(CpfCnpjValido("12ABC34501DE35"));
    EXPECT_TRUE(CpfCnpjValido("12.ABC.345/01DE-35"));
    EXPECT_FALSE(CpfValido("12.ABC.345/01DE-35"));
}

TEST(CnpjAlfanumerico, NumerosCalculadosAParte) {
    for (const std::string& cnpj :
         {"AB1234CD000160"s, "1A2B3C4D5E6F34"s, "ZZZZZZZZ000191"s, "11222333ABCD94"s,
          "00000000000A04"s, "A0000000000Z70"s, "QRS45678WXYZ00"s, "J80U3VH6DVIX00"s}) {
        EXPECT_TRUE(CpfCnpjValido(cnpj)) << cnpj;
        EXPECT_TRUE(CpfCnpjValido(FormatarCpfCnpj(cnpj))) << cnpj;
        std::string errado = cnpj;
        errado[13] = errado[13] == '9' ? '0' : static_cast<char>(errado[13] + 1);
        EXPECT_FALSE(CpfCnpjValido(errado)) << errado;
    }
}

TEST(CnpjAlfanumerico, FormasRecusadas) {
    const std::string recusados[] = {
        "12.ABC.345/01DE-36", // wrong second check digit
        "12.ABC.345/01DE-45", // wrong first check digit
        "12.ABC345/01DE-35",  // partial mask
        "12ABC34501DE-35",    "12.ABC.345/01DE35",
        " 12ABC34501DE35", // blanks
        "12ABC34501DE35 ",    "12 ABC 345 01DE 35",
        "12ABC34501DE3A", // letters in the check digits
        "12ABC34501DEAB",     "12.ABC.345/01DE-3A",
        "12ABC345000005", // branch 0000, although its check digits match
        "12.ABC.345/0000-05",
        "12abc34501de35", // lower case
        "12.abc.345/01de-35",
        "12ÁBC34501DE35", // a letter beyond A-Z
        "12ABC34501DE",   // no check digits
        "12ABC34501DE350",
    };
    for (const auto& texto : recusados) {
        EXPECT_FALSE(CnpjValido(texto)) << texto;
        EXPECT_FALSE(CpfCnpjValido(texto)) << texto;
    }
}

TEST(CnpjAlfanumerico, MinusculasValemDepoisDoCampoAsPorEmMaiusculas) {
    const std::string digitado = "12.abc.345/01de-35";
    EXPECT_FALSE(CpfCnpjValido(digitado));
    EXPECT_TRUE(CpfCnpjValido(MaiusculasTexto(digitado)));
    EXPECT_EQ(FormatarCpfCnpj(MaiusculasTexto("12abc34501de35")), "12.ABC.345/01DE-35");
}

TEST(CnpjAlfanumerico, Formatacao) {
    struct Caso {
        std::string texto;
        std::string esperado;
    };
    const Caso casos[] = {
        {"12ABC34501DE35", "12.ABC.345/01DE-35"},
        {"12.ABC.345/01DE-35", "12.ABC.345/01DE-35"},
        {"12ABC.34501DE-35", "12.ABC.345/01DE-35"},
        {"12ABC34501DE36", "12.ABC.345/01DE-36"}, // check digits are not looked at
        // Twelve digits-or-capitals then two digits take the CNPJ mask, even when
        // eleven of them are digits.
        {"ABC12345678901", "AB.C12.345/6789-01"},
        // Anything else is as before: digits decide, letters go.
        {"12 ABC 345 01DE 35", "12 ABC 345 01DE 35"},
        {"12abc34501de35", "12abc34501de35"},
        {"12ABC34501DE3A", "12ABC34501DE3A"},
        {"12345678901234", "12.345.678/9012-34"},
        {"11144477735", "111.444.777-35"},
        {"CPF 111.444.777-35", "111.444.777-35"},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormatarCpfCnpj(c.texto), c.esperado) << c.texto;
    }
    EXPECT_EQ(FormatarCnpj("12ABC34501DE35"), "12.ABC.345/01DE-35");
    EXPECT_EQ(FormatarCpf("12ABC34501DE35"), "12ABC34501DE35");
}

TEST(CnpjAlfanumerico, LetrasPesamCodigoMenos48) {
    EXPECT_EQ(SomaPonderada("A", 2, 9, 2), 17 * 2);
    EXPECT_EQ(SomaPonderada("Z0", 2, 9, 2), 42 * 3);
    EXPECT_THROW(SomaPonderada("a", 2, 9, 2), EErro);
}

} // namespace
