/*
 * Converts between Windows-1252 bytes and UTF-8, and checks UTF-8. Both directions share the table
 * kCp1252Alto: DoCp1252 indexes it and ParaWindows1252 searches it, so one edit changes both.
 * LargoSequencia decides what is valid; CodigoUtf8 relies on the length it returned and checks
 * nothing itself. Utf8OuCodigoDoSistema keeps valid text and passes the rest to DoCodigoDoSistema.
 */
#include "platform/core/uCodigoPagina.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// Windows-1252 at 0x80..0x9F; the unassigned bytes keep their own number.
constexpr std::array<char16_t, 32> kCp1252Alto{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t DoCp1252(unsigned char c) {
    // Byte 0x93 is index 19 and gives U+201C; bytes outside the range already equal their code
    // points.
    return c >= 0x80 && c < 0xA0 ? kCp1252Alto[c - 0x80] : c;
}

void AcrescentarUtf8(std::string& r, char32_t c) {
    if (c < 0x80) {
        r += static_cast<char>(c);
    } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Each trailing byte carries six bits and the lead carries the rest: U+20AC becomes E2 82
        // AC.
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (c >> 18));
        r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at p (n bytes available), 0 when none.
std::size_t LargoSequencia(const unsigned char* p, std::size_t n) {
    const unsigned char c = p[0];
    if (c < 0x80) {
        return 1;
    }
    const auto continuacao = [&](std::size_t i) {
        return i < n && (p[i] & 0xC0) == 0x80;
    };
    if (c >= 0xC2 && c <= 0xDF) {
        return continuacao(1) ? 2 : 0;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        // Two leads narrow the second byte: after 0xE0 a value below 0xA0 would spell a code under
        // 0x800, and after 0xED one above 0x9F would spell a surrogate.
        if (!continuacao(1) || !continuacao(2) || (c == 0xE0 && p[1] < 0xA0) ||
            (c == 0xED && p[1] > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!continuacao(1) || !continuacao(2) || !continuacao(3) || (c == 0xF0 && p[1] < 0x90) ||
            (c == 0xF4 && p[1] > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

// The code point of the valid sequence of `largo` bytes at p.
char32_t CodigoUtf8(const unsigned char* p, std::size_t largo) {
    switch (largo) {
    case 1:
        return p[0];
    case 2:
        return (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    case 3:
        return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    default:
        return (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) |
               (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    }
}

} // namespace

std::string DoWindows1252(const std::string& texto) {
    std::string r;
    r.reserve(texto.size() * 2);
    for (const char c : texto) {
        AcrescentarUtf8(r, DoCp1252(static_cast<unsigned char>(c)));
    }
    return r;
}

std::optional<std::string> ParaWindows1252(std::string_view texto) {
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t largo = LargoSequencia(p + i, texto.size() - i);
        if (largo == 0) {
            return std::nullopt;
        }
        const char32_t c = CodigoUtf8(p + i, largo);
        i += largo;
        // These codes equal their byte. The others are looked up: U+20AC sits at index 0 and
        // becomes 0x80, while a code absent from the table fails the whole conversion, with no
        // partial result.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            r += static_cast<char>(c);
            continue;
        }
        std::size_t byte = 0;
        while (byte < kCp1252Alto.size() && kCp1252Alto[byte] != c) {
            ++byte;
        }
        if (byte == kCp1252Alto.size()) {
            return std::nullopt;
        }
        r += static_cast<char>(0x80 + byte);
    }
    return r;
}

bool Utf8Valido(std::string_view texto) {
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t largo = LargoSequencia(p + i, texto.size() - i);
        if (largo == 0) {
            return false;
        }
        i += largo;
    }
    return true;
}

std::string Utf8OuCodigoDoSistema(std::string_view texto) {
    // One bad sequence sends the whole text to the code page: a lone 0xE9 fails for want of
    // continuation bytes, while C3 A9 passes as UTF-8.
    if (Utf8Valido(texto)) {
        return std::string(texto);
    }
    return DoCodigoDoSistema(std::string(texto));
}
