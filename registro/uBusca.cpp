#include "registro/uBusca.h"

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
