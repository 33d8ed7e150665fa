#include "textutil/uDocumentos.h"

#include "textutil/uTexto.h"

#include <gtest/gtest.h>

#include <string>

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

// Check digits computed apart from this code, from the published rule, chosen
// so that between them they come from every kind of remainder: 0 and 1 give 0,
// 10 gives 1, the others 11 minus the remainder. Any other digit in either
// place is refused.
TEST(CpfCnpjValido, DigitosVerificadoresDeCadaResto) {
    struct Caso {
        std::string numero;
        const char* restos; // of the first and the second check digit
    };
    const Caso casos[] = {
        {"12345678909", "1 2"},    {"98765432100", "0 1"},     {"00000000191", "2 10"},
        {"10000000019", "10 2"},   {"11144477735", "8 6"},     {"00000002000180", "3 0"},
        {"00000004000170", "4 1"}, {"00000005000114", "10 7"}, {"11222333000181", "3 10"},
        {"12345678000195", "2 6"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero + " " + c.restos);
        EXPECT_TRUE(CpfCnpjValido(c.numero));
        EXPECT_EQ(CpfValido(c.numero), c.numero.size() == 11);
        EXPECT_EQ(CnpjValido(c.numero), c.numero.size() == 14);
        for (const size_t lugar : {c.numero.size() - 2, c.numero.size() - 1}) {
            for (char d = '0'; d <= '9'; ++d) {
                std::string outro = c.numero;
                outro[lugar] = d;
                EXPECT_EQ(CpfCnpjValido(outro), outro == c.numero) << outro;
            }
        }
    }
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
}

// Alphanumeric CNPJ. The check digits below were computed apart from this code,
// from the Receita's published rule (value = ASCII code - 48, the CNPJ weights,
// remainder 0 or 1 gives 0).
TEST(CnpjAlfanumerico, ExemploDaReceitaNasDuasFormas) {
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

} // namespace
