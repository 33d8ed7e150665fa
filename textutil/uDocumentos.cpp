#include "uDocumentos.h"

#include <string_view>

#include "uErros.h"
#include "uTexto.h"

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

int ValorDigito(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    throw EErro("\"" + std::string(1, c) + "\" não é um valor inteiro válido");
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

// d holds ASCII digits only, so "all characters equal" is a byte test here.
bool UmDigitoRepetido(std::string_view d) {
    return d.find_first_not_of(d.front()) == std::string_view::npos;
}

bool CpfDosDigitos(const std::string& texto, const std::string& d) {
    if (d.size() != 11 || UmDigitoRepetido(d)) {
        return false;
    }
    if (texto != d && !NaMascara(texto, d, MascaraCpf)) {
        return false;
    }
    return DigitosConferem(d, 2, 11);
}

bool CnpjDosDigitos(const std::string& texto, const std::string& d) {
    if (d.size() != 14 || UmDigitoRepetido(d) || d.compare(8, 4, "0000") == 0) {
        return false;
    }
    if (texto != d && !NaMascara(texto, d, MascaraCnpj)) {
        return false;
    }
    return DigitosConferem(d, 2, 9);
}

} // namespace

std::string FormatarCpf(const std::string& texto) {
    const std::string digitos = SomenteNumeros(texto);
    return digitos.size() == 11 ? Mascarar(digitos, MascaraCpf) : texto;
}

std::string FormatarCnpj(const std::string& texto) {
    const std::string digitos = SomenteNumeros(texto);
    return digitos.size() == 14 ? Mascarar(digitos, MascaraCnpj) : texto;
}

std::string FormatarCpfCnpj(const std::string& texto) {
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
    return CnpjDosDigitos(texto, SomenteNumeros(texto));
}

bool CpfCnpjValido(const std::string& texto) {
    const std::string d = SomenteNumeros(texto);
    return CpfDosDigitos(texto, d) || CnpjDosDigitos(texto, d);
}
