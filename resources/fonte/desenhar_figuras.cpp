// Draws the pictures of the main window: the banner, the button glyphs
// (normal and disabled cells side by side) and the application icon.
// Usage: desenhar_figuras <output folder>. Run scripts/desenhar-figuras.sh.

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// A glyph's colour table must not use this exact value for a visible part: Desabilitada compares
// against it to tell shape from background.
const QColor Oliva(128, 128, 0); // transparent colour of the glyphs

// 16 x 16 picture from a character map: each character picks a colour.
QImage DeMapa(const char* const linhas[16], const QHash<char, QColor>& cores) {
    QImage img(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The map is read row first. '.' is in no colour table, so it falls back to olive, and
            // so would any letter a table lacks. Each row must hold at least 16 characters, since
            // the index is not checked.
            img.setPixelColor(x, y, cores.value(linhas[y][x], Oliva));
        }
    }
    return img;
}

// The disabled cell: the shape in two greys, as a classic disabled button shows it.
QImage Desabilitada(const QImage& normal) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Oliva);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor c = normal.pixelColor(x, y);
            if (c == Oliva) {
                continue;
            }
            // The white copy lies one pixel right and down: shape at (3, 4) whitens (4, 5). Shape
            // in column or row 15 has no room for it and casts none.
            if (x + 1 < 16 && y + 1 < 16) {
                img.setPixelColor(x + 1, y + 1, QColor(255, 255, 255));
            }
        }
    }
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Grey wins over white, so white survives only where the normal cell is background. If
            // (3, 4) and (4, 5) are both shape, (4, 5) ends grey. Any colour but olive counts as
            // shape, white included.
            if (normal.pixelColor(x, y) != Oliva) {
                img.setPixelColor(x, y, QColor(128, 128, 128));
            }
        }
    }
    return img;
}

// Two cells in a 32 x 16 picture of 16 colours.
QImage Glifo(const QImage& normal) {
    // Left unfilled because the two 16-pixel cells drawn below cover all of it.
    QImage img(32, 16, QImage::Format_RGB32);
    QPainter p(&img);
    p.drawImage(0, 0, normal);
    p.drawImage(16, 0, Desabilitada(normal));
    p.end();
    // A glyph has only a handful of colours, so they fit the colour table exactly. Dithering is
    // kept off so that the olive stays one flat colour.
    return img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

// Keys are case sensitive: 'g' is the dark grey casing, 'G' the single green pixel at row 7,
// column 12.
QImage Impressora() {
    static const char* const m[16] = {
        "................", "....wwwwwwww....", "....wkkkkkkw....", "....wwwwwwww....",
        "....wkkkkkkw....", "..gggggggggggg..", ".gwwwwwwwwwwwwg.", ".gwwwwwwwwwwGwg.",
        ".gwwwwwwwwwwwwg.", ".gsssssssssssg..", ".gsswwwwwwwwssg.", ".gggwkkkkkkwggg.",
        "....wwwwwwww....", "....wkkkkkw.....", "....wwwwwwww....", "................"};
    const QHash<char, QColor> cores = {{'w', QColor(255, 255, 255)},
                                       {'k', QColor(0, 0, 0)},
                                       {'g', QColor(64, 64, 64)},
                                       {'s', QColor(192, 192, 192)},
                                       {'G', QColor(0, 255, 0)}};
    return DeMapa(m, cores);
}

QImage Porta() {
    static const char* const m[16] = {
        "................", "..kkkkkkkkkkk...", "..kmmmmmmmmmk...", "..kmkkkkkkkmk...",
        "..kmkyyyyykmk...", "..kmkyyyyyyk....", "..kmkyyyyyyk....", "..kmkyyyyykyk...",
        "..kmkyyyyyyk....", "..kmkyyyyyyk....", "..kmkyyyyykmk...", "..kmkyyyyykmk...",
        "..kmkkkkkkkmk...", "..kmmmmmmmmmk...", ".kkkkkkkkkkkkk..", "................"};
    const QHash<char, QColor> cores = {
        {'k', QColor(0, 0, 0)}, {'m', QColor(128, 0, 0)}, {'y', QColor(255, 255, 0)}};
    return DeMapa(m, cores);
}

// Two slips of a booklet, one above the other, with the dashed cut between them.
QImage Carne() {
    // The lower slip ends on row 15, so its bottom edge gets no white highlight in the disabled
    // cell.
    static const char* const m[16] = {
        "................", ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwwk.", ".kwbbbbbwwgggwk.",
        ".kwwwwwwwwwwwwk.", ".kwbbbbbbbbbbwk.", ".kkkkkkkkkkkkkk.", "................",
        ".k.k.k.k.k.k.k..", "................", ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwwk.",
        ".kwbbbbbwwgggwk.", ".kwwwwwwwwwwwwk.", ".kwbbbbbbbbbbwk.", ".kkkkkkkkkkkkkk."};
    const QHash<char, QColor> cores = {{'w', QColor(255, 255, 255)},
                                       {'k', QColor(0, 0, 0)},
                                       {'b', QColor(0, 0, 128)},
                                       {'g', QColor(0, 128, 0)}};
    return DeMapa(m, cores);
}

// A ledger: a blue heading over rows of notes, each with its status mark,
// green or (overdue) red.
QImage Notas() {
    // The status marks are columns 3 and 4: green in rows 5, 7 and 11, red in row 9. The disabled
    // cell paints both in the same grey.
    static const char* const m[16] = {
        "................", ".kkkkkkkkkkkkkk.", ".kbbbbbbbbbbbbk.", ".kkkkkkkkkkkkkk.",
        ".kwwwwwwwwwwwwk.", ".kwggwkkkkkkwwk.", ".kwwwwwwwwwwwwk.", ".kwggwkkkkwwwwk.",
        ".kwwwwwwwwwwwwk.", ".kwrrwkkkkkkkwk.", ".kwwwwwwwwwwwwk.", ".kwggwkkkkkwwwk.",
        ".kwwwwwwwwwwwwk.", ".kkkkkkkkkkkkkk.", "................", "................"};
    const QHash<char, QColor> cores = {{'w', QColor(255, 255, 255)},
                                       {'k', QColor(0, 0, 0)},
                                       {'b', QColor(0, 0, 128)},
                                       {'g', QColor(0, 128, 0)},
                                       {'r', QColor(255, 0, 0)}};
    return DeMapa(m, cores);
}

QImage Faixa() {
    QImage img(600, 70, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs along x only, so each column has one colour; halfway, at x = 300, it is
    // about (0, 90, 35).
    QLinearGradient fundo(0, 0, 600, 0);
    fundo.setColorAt(0.0, QColor(0, 60, 20));
    fundo.setColorAt(1.0, QColor(0, 120, 50));
    p.fillRect(img.rect(), fundo);

    QFont titulo(QStringLiteral("Liberation Sans"));
    titulo.setPixelSize(38);
    titulo.setBold(true);
    p.setFont(titulo);
    p.setPen(Qt::white);
    // The text boxes end at x = 348 and 350, short of the rounded box that starts at 392. A longer
    // title or subtitle has to fit that width.
    p.drawText(QRect(18, 4, 330, 46), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quiravel"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(13);
    p.setFont(sub);
    p.drawText(QRect(20, 46, 330, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Notas promissórias preenchidas e impressas"));

    QPainterPath caixa;
    caixa.addRoundedRect(QRectF(392, 19, 192, 32), 10, 10);
    p.fillPath(caixa, QColor(40, 200, 60));
    QFont site(QStringLiteral("Liberation Sans"));
    site.setPixelSize(15);
    site.setBold(true);
    p.setFont(site);
    // Same rectangle as the rounded box above, which is what centres the text in it; move both
    // together. The white pen set for the title still applies.
    p.drawText(QRectF(392, 19, 192, 32), Qt::AlignCenter, QStringLiteral("www.velmorant.com.br"));
    p.end();
    // Unlike the glyphs, the gradient and smoothed edges are dithered, which spreads the rounding
    // error over neighbouring pixels instead of leaving visible bands.
    return img.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither);
}

// Drawn on a 32 x 32 grid and scaled to the side asked for: the window's
// icon is the 32-pixel one, the desktop's menus take the other sizes.
QImage Icone(int lado = 32) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the drawing leaves the margins and rounded corners
    // untouched, so they must be cleared first.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor is floating point on purpose: 16 / 32.0 gives 0.5 and 48 / 32.0 gives 1.5, where
    // whole division would give 0 and 1. Font and pen sizes scale too: the 11-pixel "$" is 88
    // pixels high at side 256.
    p.scale(lado / 32.0, lado / 32.0);
    p.setPen(QPen(QColor(0, 80, 30), 1.5));
    p.setBrush(QColor(235, 250, 235));
    p.drawRoundedRect(QRectF(2.5, 5.5, 27, 21), 2, 2);
    p.setBrush(QColor(0, 120, 50));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(3, 6, 26, 5));
    p.setPen(QPen(QColor(0, 80, 30), 1));
    // The half pixel centres a 1-wide line on its row: at side 32, y = 15 covers exactly 15 to 16
    // and stays sharp.
    for (int y : {15, 19, 23}) {
        p.drawLine(QPointF(6, y + 0.5), QPointF(18, y + 0.5));
    }
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(18, 12, 11, 14), Qt::AlignCenter, QStringLiteral("$"));
    p.end();
    return img;
}

// Reports a failure and returns, leaving the caller to carry on with the other pictures.
bool Salvar(const QImage& img, const QString& caminho, const char* formato) {
    if (!img.save(caminho, formato)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", qUtf8Printable(caminho));
        return false;
    }
    return true;
}

} // namespace

// The application object must exist before any picture is made, because drawing text needs Qt's
// font system.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QDir d(pasta);
    // The output folder itself must already exist: nothing creates it before these first saves.
    bool ok = Salvar(Faixa(), d.filePath(QStringLiteral("faixa.bmp")), "BMP");
    // Salvar stands left of && so that it runs even after an earlier failure; the other way round,
    // one failure would skip every later picture.
    ok = Salvar(Glifo(Impressora()), d.filePath(QStringLiteral("imprimir.bmp")), "BMP") && ok;
    ok = Salvar(Glifo(Porta()), d.filePath(QStringLiteral("sair.bmp")), "BMP") && ok;
    ok = Salvar(Glifo(Carne()), d.filePath(QStringLiteral("carne.bmp")), "BMP") && ok;
    ok = Salvar(Glifo(Notas()), d.filePath(QStringLiteral("notas.bmp")), "BMP") && ok;
    ok = Salvar(Icone(), d.filePath(QStringLiteral("quiravel.png")), "PNG") && ok;
    ok = Salvar(Icone(), d.filePath(QStringLiteral("quiravel.ico")), "ICO") && ok;
    // The hicolor theme's sizes, installed on Linux (cmake/QuiravelInstalacao.cmake).
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both %1 marks take the same number: 48 gives linux/icones/48x48.
        const QString pasta = QStringLiteral("linux/icones/%1x%1").arg(lado);
        // Saving does not create folders, so this comes first; it also succeeds when the folder is
        // already there.
        ok = d.mkpath(pasta) && ok;
        ok = Salvar(Icone(lado), d.filePath(pasta + QStringLiteral("/quiravel.png")), "PNG") && ok;
    }
    // One failed picture or folder is enough for exit code 1, which a calling script can test.
    return ok ? 0 : 1;
}
