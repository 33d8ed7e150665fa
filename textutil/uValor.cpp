#include "textutil/uValor.h"

#include "platform/core/uRegional.h"
#include "textutil/uExtenso.h"
#include "textutil/uTexto.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

double TextoParaValor(const std::string& texto) {
    const std::string& separador = Regional().SeparadorDecimal;

    // Keep the ASCII digits and each occurrence of the decimal separator (which
    // may take more than one byte); count the separators.
    std::string inteiro;
    std::string fracao;
    int separadores = 0;
    for (size_t i = 0; i < texto.size();) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            (separadores == 0 ? inteiro : fracao) += c;
            ++i;
        } else if (!separador.empty() && texto.compare(i, separador.size(), separador) == 0) {
            ++separadores;
            i += separador.size();
        } else {
            ++i;
        }
    }
    if (separadores > 1 || (inteiro.empty() && fracao.empty())) {
        return 0;
    }

    std::string numero = inteiro.empty() ? std::string("0") : inteiro;
    if (!fracao.empty()) {
        numero += '.';
        numero += fracao;
    }
    double valor = 0;
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    // An amount too large for a double is not a readable amount.
    if (erro != std::errc() || fim != numero.data() + numero.size() || !std::isfinite(valor)) {
        return 0;
    }
    return valor;
}

int64_t ValorEmDezMilesimos(double valor) {
    const double x = valor * 10000.0;
    if (std::isnan(x)) {
        return 0;
    }
    // 2^63: the first double beyond the 64-bit range.
    constexpr double foraDaFaixa = 9223372036854775808.0;
    if (x >= foraDaFaixa) {
        return std::numeric_limits<int64_t>::max();
    }
    if (x < -foraDaFaixa) {
        return std::numeric_limits<int64_t>::min();
    }
    // Round to nearest, halves to even; x - floor(x) is exact for doubles.
    const double abaixo = std::floor(x);
    const double resto = x - abaixo;
    double r = abaixo;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(abaixo, 2.0) != 0.0)) {
        r = abaixo + 1.0;
    }
    if (r >= foraDaFaixa) {
        return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(r);
}

std::string FormatarValor(double valor) {
    if (!std::isfinite(valor)) {
        return std::isnan(valor) ? "NaN" : (valor > 0 ? "INF" : "-INF");
    }
    // The shortest decimal that reads back as this double: the digits the user
    // typed. Rounded to the centavo from there, half a centavo away from zero.
    char buffer[512]; // the longest fixed form of a double has under 330 characters
    const auto [fim, erro] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(valor), std::chars_format::fixed);
    if (erro != std::errc()) {
        return "0" + Regional().SeparadorDecimal + "00";
    }
    const std::string_view decimal(buffer, static_cast<size_t>(fim - buffer));
    const size_t ponto = decimal.find('.');
    std::string inteiro(decimal.substr(0, ponto));
    std::string fracao =
        ponto == std::string_view::npos ? std::string() : std::string(decimal.substr(ponto + 1));
    fracao.resize(3, '0');
    const bool sobe = fracao[2] >= '5';
    std::string digitos = inteiro + fracao.substr(0, 2);
    if (sobe) {
        size_t i = digitos.size();
        while (i > 0 && digitos[i - 1] == '9') {
            digitos[--i] = '0';
        }
        if (i == 0) {
            digitos.insert(digitos.begin(), '1');
        } else {
            ++digitos[i - 1];
        }
    }
    const std::string centavos = digitos.substr(digitos.size() - 2);
    digitos.resize(digitos.size() - 2);
    const size_t inicio = digitos.find_first_not_of('0');
    digitos = inicio == std::string::npos ? std::string("0") : digitos.substr(inicio);

    const std::string& milhar = Regional().SeparadorMilhar;
    std::string r;
    const bool zero = digitos == "0" && centavos == "00";
    if (valor < 0 && !zero) {
        r += '-';
    }
    for (size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0) {
            r += milhar;
        }
        r += digitos[i];
    }
    r += Regional().SeparadorDecimal;
    r += centavos;
    return r;
}

std::string ValorPorExtenso(const std::string& texto, const std::string& moedaSingular,
                            const std::string& moedaPlural) {
    const double valor = TextoParaValor(texto);
    if (!(valor > 0)) {
        return {};
    }
    return MaiusculasTexto(ExtensoMoeda(moedaSingular, moedaPlural, ValorEmDezMilesimos(valor)));
}

std::optional<int64_t> CentavosDoValor(const std::string& texto) {
    // The digits of the amount as the field shows it once left.
    int64_t centavos = 0;
    for (const char c : FormatarValor(TextoParaValor(texto))) {
        if (c < '0' || c > '9') {
            continue;
        }
        const int digito = c - '0';
        if (centavos > (std::numeric_limits<int64_t>::max() - digito) / 10) {
            return std::nullopt;
        }
        centavos = centavos * 10 + digito;
    }
    return centavos;
}

std::string TextoCentavos(int64_t centavos) {
    const bool negativo = centavos < 0;
    // Digits from the unsigned magnitude, so that the most negative count has one too.
    uint64_t resto =
        negativo ? uint64_t{0} - static_cast<uint64_t>(centavos) : static_cast<uint64_t>(centavos);
    std::string centimos;
    for (int i = 0; i < 2; ++i) {
        centimos.insert(centimos.begin(), static_cast<char>('0' + resto % 10));
        resto /= 10;
    }
    std::string inteiro;
    int digitos = 0;
    do {
        if (digitos > 0 && digitos % 3 == 0) {
            inteiro.insert(0, Regional().SeparadorMilhar);
        }
        inteiro.insert(inteiro.begin(), static_cast<char>('0' + resto % 10));
        resto /= 10;
        ++digitos;
    } while (resto > 0);
    return (negativo ? "-" : "") + inteiro + Regional().SeparadorDecimal + centimos;
}

std::string ExtensoCentavos(int64_t centavos, const std::string& moedaSingular,
                            const std::string& moedaPlural) {
    if (centavos <= 0) {
        return {};
    }
    // In ten-thousandths, as the words take them; beyond what they write, the
    // largest count says so just the same.
    constexpr int64_t porCentavo = 100;
    const int64_t dezMilesimos = centavos > std::numeric_limits<int64_t>::max() / porCentavo
                                     ? std::numeric_limits<int64_t>::max()
                                     : centavos * porCentavo;
    return MaiusculasTexto(ExtensoMoeda(moedaSingular, moedaPlural, dezMilesimos));
}
