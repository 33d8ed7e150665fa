/*
 * Keeps one set of regional settings for the whole process and turns dates into text with it. The
 * set starts as the Brazilian one on first use. LerRegionalDoSistema and DefinirRegional replace
 * it whole, while DefinirFormatoDataCurta changes only its short date pattern, so a pattern set
 * before either of those is lost. A locale's date pattern is translated once, when its settings
 * are built, and FormatarData then reads the result field by field.
 */
#include "platform/core/uRegional.h"

#include <QDate>
#include <QLocale>

#include <charconv>
#include <utility>

namespace {

TConfiguracaoRegional& Atual() {
    static TConfiguracaoRegional configuracao = RegionalBrasileira();
    return configuracao;
}

// Pads but never cuts: 5 in width 2 gives "05", while 12 in width 1 stays "12".
std::string ZerosEsquerda(int numero, size_t largura) {
    char buffer[16];
    const auto fim = std::to_chars(buffer, buffer + sizeof buffer, numero).ptr;
    std::string s(buffer, fim);
    if (s.size() < largura) {
        s.insert(0, largura - s.size(), '0');
    }
    return s;
}

// Qt's short date pattern ("dd/MM/yyyy") in our pattern language.
std::string PadraoDoQt(const QString& qt, QChar separador) {
    // Whatever is neither a day, month or year letter nor the separator is dropped: "d. M. yyyy"
    // with "." as separator becomes "d/m/yyyy".
    std::string r;
    for (QChar c : qt) {
        if (c == u'M') {
            r += 'm';
        } else if (c == u'd' || c == u'y') {
            r += static_cast<char>(c.unicode());
        } else if (c == separador) {
            r += '/';
        }
    }
    return r;
}

} // namespace

TConfiguracaoRegional RegionalBrasileira() {
    // Separators and date pattern come from the struct's defaults; only the month names need
    // filling in.
    TConfiguracaoRegional c;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (int mes = 1; mes <= 12; ++mes) {
        c.NomesMeses[static_cast<size_t>(mes - 1)] =
            br.standaloneMonthName(mes, QLocale::LongFormat).toStdString();
    }
    return c;
}

const TConfiguracaoRegional& Regional() {
    // The reference is to the live settings, so a caller that keeps it sees later replacements.
    return Atual();
}

TConfiguracaoRegional DefinirRegional(TConfiguracaoRegional configuracao) {
    return std::exchange(Atual(), std::move(configuracao));
}

QLocale LocalSeguido(const QLocale& sistema) {
    if (sistema.language() == QLocale::C) {
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
    return sistema;
}

QLocale LocalDoSistema() {
    return LocalSeguido(QLocale::system());
}

TConfiguracaoRegional RegionalDoLocal(const QLocale& local) {
    TConfiguracaoRegional c;
    c.SeparadorDecimal = local.decimalPoint().toStdString();
    c.SeparadorMilhar = local.groupSeparator().toStdString();
    const QString curta = local.dateFormat(QLocale::ShortFormat);
    // The first character that is not a letter is the separator: "yyyy-MM-dd" gives "-" here and
    // the pattern "yyyy/mm/dd", whose "/" prints as "-" again.
    QChar separador = u'/';
    for (QChar ch : curta) {
        if (!ch.isLetter()) {
            separador = ch;
            break;
        }
    }
    c.SeparadorData = QString(separador).toStdString();
    c.FormatoDataCurta = PadraoDoQt(curta, separador);
    for (int mes = 1; mes <= 12; ++mes) {
        c.NomesMeses[static_cast<size_t>(mes - 1)] =
            local.standaloneMonthName(mes, QLocale::LongFormat).toStdString();
    }
    return c;
}

void LerRegionalDoSistema() {
    Atual() = RegionalDoLocal(LocalDoSistema());
}

void DefinirFormatoDataCurta(const std::string& formato) {
    Atual().FormatoDataCurta = formato;
}

std::string FormatarData(const QDate& data, const std::string& formato) {
    const TConfiguracaoRegional& rc = Atual();
    std::string r;
    size_t i = 0;
    auto repeticoes = [&](char c) {
        size_t n = 0;
        // Counts from the current i without moving it, so each branch must advance i by the count.
        // The bit 0x20 makes an ASCII capital small: "DD" counts as "dd".
        while (i + n < formato.size() && (formato[i + n] | 0x20) == c) {
            ++n;
        }
        return n;
    };
    while (i < formato.size()) {
        const char c = formato[i];
        const char minuscula = static_cast<char>(c | 0x20);
        if (c == '"' || c == '\'') {
            const size_t fim = formato.find(c, i + 1);
            // A quote left open runs to the end of the pattern.
            const size_t ate = fim == std::string::npos ? formato.size() : fim;
            r += formato.substr(i + 1, ate - i - 1);
            i = fim == std::string::npos ? formato.size() : fim + 1;
        } else if (c == '/') {
            r += rc.SeparadorData;
            ++i;
        } else if (minuscula == 'd') {
            const size_t n = repeticoes('d');
            r += ZerosEsquerda(data.day(), n >= 2 ? 2 : 1);
            i += n;
        } else if (minuscula == 'm') {
            const size_t n = repeticoes('m');
            // The date must be valid: the index needs a month from 1 to 12.
            const auto& nome = rc.NomesMeses[static_cast<size_t>(data.month() - 1)];
            if (n >= 4) {
                r += nome;
            } else if (n == 3) {
                // Cut as a QString, because three bytes of UTF-8 could end in the middle of an
                // accented letter.
                r += QString::fromStdString(nome).left(3).toStdString();
            } else {
                r += ZerosEsquerda(data.month(), n);
            }
            i += n;
        } else if (minuscula == 'y') {
            const size_t n = repeticoes('y');
            // The year 2024 gives "24" for y or yy, and "2024" for yyy or longer.
            r += n <= 2 ? ZerosEsquerda(data.year() % 100, 2) : ZerosEsquerda(data.year(), 4);
            i += n;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

std::string DataCurta(const QDate& data) {
    return FormatarData(data, Atual().FormatoDataCurta);
}
