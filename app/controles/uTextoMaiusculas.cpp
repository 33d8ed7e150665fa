/*
 * Brings text to one upper-case line and enforces the character limit in two ways. Forma does the
 * conversion for the other methods; Normalizado and ParaInserir then cut what is too long, while
 * Ajustar refuses it. The limit is applied after the conversion, because upper case can lengthen a
 * text.
 */
#include "app/controles/uTextoMaiusculas.h"

#include "textutil/uTexto.h"

#include <algorithm>

namespace {

bool QuebraDeLinha(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' ||
           c == u'\u2028' || c == u'\u2029';
}

QString TextoDeUmaLinha(const QString& texto) {
    auto quebra = [](char16_t c) {
        return c < u' ' || QuebraDeLinha(c);
    };
    auto diferente = [&](QChar c) {
        return quebra(c.unicode()) || ControleBidirecional(c.unicode());
    };
    if (std::none_of(texto.begin(), texto.end(), diferente)) {
        return texto;
    }
    QString linha;
    linha.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') {
            continue; // the LF gives the blank
        }
        if (ControleBidirecional(c)) {
            continue;
        }
        linha += quebra(c) ? QChar(u' ') : texto.at(i);
    }
    return linha;
}

} // namespace

QString TTextoMaiusculas::Forma(const QString& texto) {
    return TextoDeUmaLinha(texto).toUpper();
}

int TTextoMaiusculas::Caracteres(const QString& texto) {
    int n = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A low surrogate that follows a high one is the second half of a character already
        // counted; a lone surrogate counts as one.
        if (!texto.at(i).isLowSurrogate() || i == 0 || !texto.at(i - 1).isHighSurrogate()) {
            ++n;
        }
    }
    return n;
}

QString TTextoMaiusculas::Cortado(const QString& texto, int limite) {
    if (limite <= 0) {
        return texto;
    }
    // Steps over a surrogate pair as a whole, so the cut never splits a character.
    qsizetype i = 0;
    for (int n = 0; n < limite && i < texto.size(); ++n) {
        i += (texto.at(i).isHighSurrogate() && i + 1 < texto.size() &&
              texto.at(i + 1).isLowSurrogate())
                 ? 2
                 : 1;
    }
    return texto.left(i);
}

QString TTextoMaiusculas::Normalizado(const QString& texto) const {
    return Cortado(Forma(texto), limite_);
}

bool TTextoMaiusculas::Ajustar(QString& texto, int& posicao) const {
    const QString forma = Forma(texto);
    if (limite_ > 0 && Caracteres(forma) > limite_) {
        return false;
    }
    if (forma != texto) {
        // The caret counts UTF-16 units: behind "aß" it moves from 2 to 3, the length of "ASS".
        posicao = static_cast<int>(
            std::clamp<qsizetype>(Forma(texto.left(posicao)).size(), 0, forma.size()));
        texto = forma;
    }
    return true;
}

QString TTextoMaiusculas::ParaInserir(const QString& texto, const QString& atual,
                                      int substituidos) const {
    // The final breaks go before Forma runs, which would turn them into blanks.
    qsizetype fim = texto.size();
    while (fim > 0 && QuebraDeLinha(texto.at(fim - 1).unicode())) {
        --fim;
    }
    const QString forma = Forma(texto.left(fim));
    if (limite_ <= 0) {
        return forma;
    }
    const int espaco = limite_ - Caracteres(atual) + substituidos;
    // With limit 10, 8 characters held and 3 replaced, 5 fit. No room is handled apart, since
    // Cortado takes 0 as no limit.
    return espaco > 0 ? Cortado(forma, espaco) : QString();
}
