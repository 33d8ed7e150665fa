#include "registro/uBusca.h"

#include <algorithm>

QString TextoBusca(const std::string& texto) {
    const QString decomposto =
        QString::fromStdString(texto).normalized(QString::NormalizationForm_D);
    QString semAcentos;
    semAcentos.reserve(decomposto.size());
    for (const QChar c : decomposto) {
        if (c.category() != QChar::Mark_NonSpacing) {
            semAcentos += c;
        }
    }
    return semAcentos.normalized(QString::NormalizationForm_C).toUpper().simplified();
}

QString ChaveDocumento(const std::string& documento) {
    QString chave;
    for (const char c : documento) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
            chave += QLatin1Char(c);
        } else if (c >= 'a' && c <= 'z') {
            chave += QLatin1Char(static_cast<char>(c - 'a' + 'A'));
        }
    }
    return chave;
}

QString FimPrefixo(const QString& prefixo) {
    // U+10FFFF is the greatest character: its UTF-8 (F4 8F BF BF) is above
    // the bytes of any other after the prefix. A name never holds it.
    return prefixo + QString::fromUcs4(U"\U0010FFFF", 1);
}

std::string ChaveOrdemNumero(std::string_view numero) {
    std::string chave;
    chave.reserve(numero.size() + 8);
    std::size_t i = 0;
    while (i < numero.size()) {
        if (numero[i] < '0' || numero[i] > '9') {
            chave += numero[i++];
            continue;
        }
        std::size_t fim = i;
        while (fim < numero.size() && numero[fim] >= '0' && numero[fim] <= '9') {
            ++fim;
        }
        // The value's digits: one zero at least.
        std::size_t inicio = i;
        while (inicio + 1 < fim && numero[inicio] == '0') {
            ++inicio;
        }
        // Runs of up to 99 digits by their value; any longer one goes on as
        // its first 99 digits, then its text.
        const std::size_t digitos = std::min<std::size_t>(fim - inicio, 99);
        chave += static_cast<char>('0' + digitos / 10);
        chave += static_cast<char>('0' + digitos % 10);
        chave.append(numero.substr(inicio, fim - inicio));
        i = fim;
    }
    return chave;
}
