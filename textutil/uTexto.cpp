#include "textutil/uTexto.h"

#include "platform/core/uAscii.h"
#include "platform/core/uCodigoPagina.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>

namespace {

// Length of the valid UTF-8 sequence that starts at p (n bytes available), or 0
// when the bytes there start no valid sequence (stray continuation byte, bad
// lead byte, overlong form, surrogate, code point above U+10FFFF, cut short).
size_t LargoSequencia(const unsigned char* p, size_t n) {
    const unsigned char c = p[0];
    if (c < 0x80) {
        return 1;
    }
    auto continuacao = [](unsigned char b) {
        return (b & 0xC0) == 0x80;
    };
    if (c >= 0xC2 && c <= 0xDF) {
        return n >= 2 && continuacao(p[1]) ? 2 : 0;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        if (n < 3 || !continuacao(p[1]) || !continuacao(p[2])) {
            return 0;
        }
        if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (n < 4 || !continuacao(p[1]) || !continuacao(p[2]) || !continuacao(p[3])) {
            return 0;
        }
        if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

// Bytes taken by the character at byte offset i: a valid sequence is one
// character, and so is a byte that starts none.
size_t LargoCaractere(const std::string& texto, size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data()) + i;
    const size_t largo = LargoSequencia(p, texto.size() - i);
    return largo == 0 ? 1 : largo;
}

// Byte offset of the character at 1-based position `posicao` (>= 1), or npos
// when the text has fewer characters.
size_t DeslocamentoDe(const std::string& texto, int32_t posicao) {
    size_t i = 0;
    for (int32_t p = 1; p < posicao; ++p) {
        if (i >= texto.size()) {
            return std::string::npos;
        }
        i += LargoCaractere(texto, i);
    }
    return i < texto.size() ? i : std::string::npos;
}

std::string MaiusculasUtf8Valido(const char* p, size_t n) {
    const QString maiusculas = QString::fromUtf8(QByteArrayView(p, static_cast<qsizetype>(n)));
    const QByteArray bytes = maiusculas.toUpper().toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

std::string CopiaTexto(const std::string& texto, int32_t inicio, int32_t quantidade) {
    int64_t conta = quantidade;
    if (inicio < 1) {
        conta -= 1 - static_cast<int64_t>(inicio);
        inicio = 1;
    }
    if (conta <= 0) {
        return {};
    }
    const size_t de = DeslocamentoDe(texto, inicio);
    if (de == std::string::npos) {
        return {};
    }
    size_t ate = de;
    for (int64_t k = 0; k < conta && ate < texto.size(); ++k) {
        ate += LargoCaractere(texto, ate);
    }
    return texto.substr(de, ate - de);
}

int32_t PosicaoTexto(const std::string& procurado, const std::string& texto, int32_t inicio) {
    if (procurado.empty()) {
        return 0;
    }
    if (inicio < 1) {
        inicio = 1;
    }
    size_t byte = DeslocamentoDe(texto, inicio);
    if (byte == std::string::npos) {
        return 0;
    }
    int32_t posicao = inicio;
    // A match counts only where a character starts.
    for (size_t achado = texto.find(procurado, byte); achado != std::string::npos;
         achado = texto.find(procurado, byte)) {
        while (byte < achado) {
            byte += LargoCaractere(texto, byte);
            ++posicao;
        }
        if (byte == achado) {
            return posicao;
        }
    }
    return 0;
}

std::string TextoAntes(const std::string& texto, const std::string& separador) {
    const int32_t p = PosicaoTexto(separador, texto, 1);
    if (p == 0) {
        return texto;
    }
    return CopiaTexto(texto, 1, p - 1);
}

bool TextoIgual(const std::string& a, const std::string& b) {
    return MaiusculasTexto(a) == MaiusculasTexto(b);
}

std::string SomenteNumeros(const std::string& texto) {
    std::string r;
    for (const char c : texto) {
        if (c >= '0' && c <= '9') {
            r += c;
        }
    }
    return r;
}

std::string ParaUTF8(const std::string& texto) {
    return Utf8OuCodigoDoSistema(texto);
}

std::string MaiusculasTexto(const std::string& texto) {
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    const size_t n = texto.size();
    std::string r;
    r.reserve(n);
    size_t i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            const char c = texto[i];
            r += MaiusculaAscii(c);
            ++i;
            continue;
        }
        // A run of valid multi-byte characters goes through Qt's full Unicode
        // rules; a byte that starts no valid sequence is kept as it is.
        size_t fim = i;
        while (fim < n && p[fim] >= 0x80) {
            const size_t largo = LargoSequencia(p + fim, n - fim);
            if (largo == 0) {
                break;
            }
            fim += largo;
        }
        if (fim == i) {
            r += texto[i];
            ++i;
        } else {
            r += MaiusculasUtf8Valido(texto.data() + i, fim - i);
            i = fim;
        }
    }
    return r;
}

bool ControleBidirecional(char32_t c) {
    return c == U'\u061C' || c == U'\u200E' || c == U'\u200F' ||
           (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069');
}
