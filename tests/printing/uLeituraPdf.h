#pragma once
// PDF files of the printing tests read back: word boxes (pdftotext -bbox) in
// millimetres from the printable area's corner, page count and title (pdfinfo).

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

// Page margins of the test printer: the note is laid out from the printable
// area's corner, so every position read back is the layout's plus this.
inline constexpr double Margem = 5.0;

struct TPalavra {
    QString texto;
    double x0, y0, x1, y1; // mm from the printable area's top-left corner
};

inline QString Executar(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString()
                      << " failed: " << processo.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// pdftotext -bbox reports each word's box in points from the page's top-left
// corner, from the font's ascent to its descent.
// Only page pagina (from 1) when it is given.
inline std::vector<TPalavra> Palavras(const QString& pdf, int pagina = 0) {
    QStringList argumentos{QStringLiteral("-bbox")};
    if (pagina > 0) {
        argumentos << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l")
                   << QString::number(pagina);
    }
    argumentos << pdf << QStringLiteral("-");
    const QString html = Executar(QStringLiteral("pdftotext"), argumentos);
    static const QRegularExpression palavra(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<TPalavra> palavras;
    auto mm = [](const QString& pontos) {
        return pontos.toDouble() * 25.4 / 72 - Margem;
    };
    for (auto it = palavra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString texto = m.captured(5);
        texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        palavras.push_back(
            {texto, mm(m.captured(1)), mm(m.captured(2)), mm(m.captured(3)), mm(m.captured(4))});
    }
    return palavras;
}

// The boxes of every consecutive run of words that spells frase.
inline std::vector<TPalavra> Ocorrencias(const std::vector<TPalavra>& palavras,
                                         const std::string& frase) {
    const QStringList partes = QString::fromStdString(frase).split(u' ', Qt::SkipEmptyParts);
    std::vector<TPalavra> achadas;
    for (size_t i = 0; i + static_cast<size_t>(partes.size()) <= palavras.size(); ++i) {
        bool igual = true;
        for (qsizetype j = 0; j < partes.size() && igual; ++j) {
            igual = palavras[i + static_cast<size_t>(j)].texto == partes[j];
        }
        if (!igual) {
            continue;
        }
        TPalavra r = palavras[i];
        r.texto = QString::fromStdString(frase);
        for (qsizetype j = 1; j < partes.size(); ++j) {
            const TPalavra& p = palavras[i + static_cast<size_t>(j)];
            r.x0 = std::min(r.x0, p.x0);
            r.y0 = std::min(r.y0, p.y0);
            r.x1 = std::max(r.x1, p.x1);
            r.y1 = std::max(r.y1, p.y1);
        }
        achadas.push_back(r);
    }
    return achadas;
}

inline std::optional<TPalavra> Procurar(const std::vector<TPalavra>& palavras,
                                        const std::string& frase) {
    const auto achadas = Ocorrencias(palavras, frase);
    return achadas.empty() ? std::nullopt : std::optional(achadas.front());
}

// Of the texts that spell frase, the one whose corner (x, y) is nearest; the
// corner is the box's top-left, or its top-right when direita.
inline std::optional<TPalavra> ProcurarPerto(const std::vector<TPalavra>& palavras,
                                             const std::string& frase, double x, double y,
                                             bool direita = false) {
    std::optional<TPalavra> melhor;
    double menor = 0;
    for (const TPalavra& p : Ocorrencias(palavras, frase)) {
        const double d = std::hypot((direita ? p.x1 : p.x0) - x, p.y0 - y);
        if (!melhor || d < menor) {
            melhor = p;
            menor = d;
        }
    }
    return melhor;
}

inline int Paginas(const QString& pdf) {
    static const QRegularExpression paginas(QStringLiteral(R"(Pages:\s+(\d+))"));
    return paginas.match(Executar(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

inline QString Titulo(const QString& pdf) {
    static const QRegularExpression titulo(QStringLiteral(R"(Title:\s+([^\n]*))"));
    return titulo.match(Executar(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}
