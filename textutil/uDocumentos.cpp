#include "textutil/uDocumentos.h"

#include <QString>

#include <algorithm>
#include <string_view>

#include "platform/core/uErros.h"
#include "textutil/uTexto.h"

TTabelaRecursos& RecursosDocumentos() {
    static TTabelaRecursos tabela("udocumentos",
                                  {
                                      {"snaointeiro", "\"%1\" is not a valid integer value"},
                                  });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosDocumentos);

constexpr std::string_view MascaraCpf = "###.###.###-##";
constexpr std::string_view MascaraCnpj = "##.###.###/####-##";

// The digits written in the mask: each "#" takes the next digit.
std::string Mascarar(const std::string& digitos, std::string_view mascara) {
    std::string r;
    r.reserve(mascara.size());
    size_t d = 0;
    for (const char m : mascara) {
        r += m == '#' ? digitos[d++] : m;
    }
    return r;
}

// Whether the text is exactly the digits written in the mask, without building it.
bool NaMascara(const std::string& texto, const std::string& digitos, std::string_view mascara) {
    if (texto.size() != mascara.size()) {
        return false;
    }
    size_t d = 0;
    for (size_t i = 0; i < mascara.size(); ++i) {
        const char esperado = mascara[i] == '#' ? digitos[d++] : mascara[i];
        if (texto[i] != esperado) {
            return false;
        }
    }
    return true;
}

// A character's value is its ASCII code minus 48: digits keep theirs and the
// capitals of an alphanumeric CNPJ run from A = 17 to Z = 42.
int ValorDigito(char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
        return c - '0';
    }
    throw EErro(sNaoInteiro.TextoQt().arg(QChar::fromLatin1(c)).toStdString());
}

int32_t Soma(std::string_view digitos, uint8_t limite1, uint8_t limite2, uint8_t pesoInicial) {
    // Unsigned, so that an absurdly long text wraps around instead of overflowing.
    uint32_t soma = 0;
    uint8_t peso = pesoInicial;
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        soma += static_cast<uint32_t>(ValorDigito(*it)) * peso;
        if (limite1 < limite2) {
            peso = peso < limite2 ? static_cast<uint8_t>(peso + 1) : limite1;
        } else {
            peso = peso > limite2 ? static_cast<uint8_t>(peso - 1) : limite1;
        }
    }
    return static_cast<int32_t>(soma);
}

char Digito(std::string_view digitos, uint8_t limite1, uint8_t limite2, uint8_t pesoInicial,
            uint8_t& resto) {
    const int32_t soma = Soma(digitos, limite1, limite2, pesoInicial);
    resto = static_cast<uint8_t>((soma % 11 + 11) % 11);
    return resto < 2 ? '0' : static_cast<char>('0' + (11 - resto));
}

// Whether the check digits at the end of d are the modulo-11 digits of what
// precedes them, with the given bounds.
bool DigitosConferem(std::string_view d, uint8_t limite1, uint8_t limite2) {
    uint8_t resto = 0;
    const size_t n = d.size();
    return Digito(d.substr(0, n - 2), limite1, limite2, limite1, resto) == d[n - 2] &&
           Digito(d.substr(0, n - 1), limite1, limite2, limite1, resto) == d[n - 1];
}

// d holds ASCII characters only, so "all characters equal" is a byte test here.
bool UmCaractereRepetido(std::string_view d) {
    return d.find_first_not_of(d.front()) == std::string_view::npos;
}

bool CpfDosDigitos(const std::string& texto, const std::string& d) {
    if (d.size() != 11 || UmCaractereRepetido(d)) {
        return false;
    }
    if (texto != d && !NaMascara(texto, d, MascaraCpf)) {
        return false;
    }
    return DigitosConferem(d, 2, 11);
}

bool CnpjDosDigitos(const std::string& texto, const std::string& d) {
    if (d.size() != 14 || UmCaractereRepetido(d) || d.compare(8, 4, "0000") == 0) {
        return false;
    }
    if (texto != d && !NaMascara(texto, d, MascaraCnpj)) {
        return false;
    }
    return DigitosConferem(d, 2, 9);
}

bool Alfanumerico(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

// An alphanumeric CNPJ (issued since July 2026): 8 characters of root and 4 of
// branch, each a digit or a capital letter, at least one of them a letter, then
// two check digits.
bool FormaAlfanumerica(std::string_view c) {
    if (c.size() != 14) {
        return false;
    }
    bool letra = false;
    for (size_t i = 0; i < 12; ++i) {
        if (!Alfanumerico(c[i])) {
            return false;
        }
        letra = letra || c[i] >= 'A';
    }
    return letra && c[12] >= '0' && c[12] <= '9' && c[13] >= '0' && c[13] <= '9';
}

bool SeparadorDaMascara(char c) {
    return c == '.' || c == '/' || c == '-';
}

std::string SemSeparadores(const std::string& texto) {
    std::string r;
    for (const char c : texto) {
        if (!SeparadorDaMascara(c)) {
            r += c;
        }
    }
    return r;
}

// The characters of an alphanumeric CNPJ given bare or in the complete mask
// (the only two accepted forms), or an empty text when the text is neither.
std::string CaracteresDoCnpjAlfanumerico(const std::string& texto) {
    if (texto.size() != 14 && texto.size() != MascaraCnpj.size()) {
        return {};
    }
    std::string c;
    if (texto.size() == MascaraCnpj.size()) {
        for (size_t i = 0; i < texto.size(); ++i) {
            if (MascaraCnpj[i] == '#') {
                c += texto[i];
            } else if (texto[i] != MascaraCnpj[i]) {
                return {};
            }
        }
    } else {
        c = texto;
    }
    return FormaAlfanumerica(c) ? c : std::string();
}

bool CnpjAlfanumericoValido(const std::string& texto) {
    // Most numbers are numeric: a text without a capital letter is not one of these.
    if (std::none_of(texto.begin(), texto.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return false;
    }
    const std::string c = CaracteresDoCnpjAlfanumerico(texto);
    if (c.empty() || c.compare(8, 4, "0000") == 0 || UmCaractereRepetido(c)) {
        return false;
    }
    return DigitosConferem(c, 2, 9);
}

} // namespace

std::string FormatarCpf(const std::string& texto) {
    const std::string digitos = SomenteNumeros(texto);
    return digitos.size() == 11 ? Mascarar(digitos, MascaraCpf) : texto;
}

std::string FormatarCnpj(const std::string& texto) {
    const std::string alfanumerico = SemSeparadores(texto);
    if (FormaAlfanumerica(alfanumerico)) {
        return Mascarar(alfanumerico, MascaraCnpj);
    }
    const std::string digitos = SomenteNumeros(texto);
    return digitos.size() == 14 ? Mascarar(digitos, MascaraCnpj) : texto;
}

std::string FormatarCpfCnpj(const std::string& texto) {
    if (FormaAlfanumerica(SemSeparadores(texto))) {
        return FormatarCnpj(texto);
    }
    const size_t n = SomenteNumeros(texto).size();
    if (n == 11) {
        return FormatarCpf(texto);
    }
    if (n == 14) {
        return FormatarCnpj(texto);
    }
    return texto;
}

int32_t SomaPonderada(const std::string& digitos, uint8_t limite1, uint8_t limite2,
                      uint8_t pesoInicial) {
    return Soma(digitos, limite1, limite2, pesoInicial);
}

char DigitoModulo11(const std::string& digitos, uint8_t limite1, uint8_t limite2,
                    uint8_t pesoInicial, uint8_t& resto) {
    return Digito(digitos, limite1, limite2, pesoInicial, resto);
}

char DigitoModulo11(const std::string& digitos, uint8_t limite1, uint8_t limite2,
                    uint8_t pesoInicial) {
    uint8_t resto = 0;
    return DigitoModulo11(digitos, limite1, limite2, pesoInicial, resto);
}

char DigitoModulo11(const std::string& digitos, uint8_t limite1, uint8_t limite2) {
    return DigitoModulo11(digitos, limite1, limite2, limite1);
}

char DigitoModulo11(const std::string& digitos) {
    return DigitoModulo11(digitos, 2, 9, 2);
}

// The CPF check digits use bounds 2 and 11 (weights 2..11 from the right), the
// CNPJ ones bounds 2 and 9.
bool CpfValido(const std::string& texto) {
    return CpfDosDigitos(texto, SomenteNumeros(texto));
}

bool CnpjValido(const std::string& texto) {
    return CnpjDosDigitos(texto, SomenteNumeros(texto)) || CnpjAlfanumericoValido(texto);
}

bool CpfCnpjValido(const std::string& texto) {
    const std::string d = SomenteNumeros(texto);
    return CpfDosDigitos(texto, d) || CnpjDosDigitos(texto, d) || CnpjAlfanumericoValido(texto);
}
