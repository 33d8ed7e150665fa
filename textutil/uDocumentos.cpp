#include "textutil/uDocumentos.h"

#include "textutil/uTexto.h"

#include <algorithm>
#include <string_view>

namespace {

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

// The modulo-11 check digit of the characters, weighed from the right by 2, 3,
// ... up to pesoMaximo and then from 2 again. A character weighs its ASCII
// code minus 48: digits their value, the capitals of an alphanumeric CNPJ
// A = 17 to Z = 42 (the callers pass nothing else). A remainder of 0 or 1 gives 0.
char DigitoModulo11(std::string_view caracteres, int pesoMaximo) {
    int soma = 0;
    int peso = 2;
    for (auto it = caracteres.rbegin(); it != caracteres.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso < pesoMaximo ? peso + 1 : 2;
    }
    const int resto = soma % 11;
    return resto < 2 ? '0' : static_cast<char>('0' + (11 - resto));
}

// Whether the check digits at the end of d are the modulo-11 digits of what
// precedes them, with the given bounds.
bool DigitosConferem(std::string_view d, int pesoMaximo) {
    const size_t n = d.size();
    return DigitoModulo11(d.substr(0, n - 2), pesoMaximo) == d[n - 2] &&
           DigitoModulo11(d.substr(0, n - 1), pesoMaximo) == d[n - 1];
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
    return DigitosConferem(d, 11);
}

bool CnpjDosDigitos(const std::string& texto, const std::string& d) {
    if (d.size() != 14 || UmCaractereRepetido(d) || d.compare(8, 4, "0000") == 0) {
        return false;
    }
    if (texto != d && !NaMascara(texto, d, MascaraCnpj)) {
        return false;
    }
    return DigitosConferem(d, 9);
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
    return DigitosConferem(c, 9);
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

// The CPF check digits weigh 2..11 from the right, the CNPJ ones 2..9 over and over.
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
