#include "platform/core/uCaminho.h"

#include <system_error>

std::string CaminhoAoLado(const std::string& caminho, const std::string& nome) {
    return CaminhoUtf8(CaminhoSistema(caminho).replace_filename(CaminhoSistema(nome)));
}

bool MesmoArquivo(const std::string& a, const std::string& b) {
    std::error_code erro;
    return std::filesystem::equivalent(CaminhoSistema(a), CaminhoSistema(b), erro);
}

namespace {

// Windows takes 255 UTF-16 units in a file name, Linux 255 bytes: 80 units
// are at most 240 bytes of UTF-8, with room left for "-2" and the like.
constexpr qsizetype kMaximoNome = 80;

bool Proibido(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(c);
}

} // namespace

QString NomeArquivo(const QString& texto, const QString& sufixo) {
    QString nome;
    nome.reserve(texto.size());
    bool branco = false;
    for (const QChar c : texto) {
        if (c.isSpace()) {
            branco = !nome.isEmpty();
            continue;
        }
        if (branco) {
            nome += QLatin1Char(' ');
            branco = false;
        }
        nome += Proibido(c) ? QChar(u'-') : c;
    }
    // Windows drops dots and blanks at the end of a name; a leading dot hides it.
    while (!nome.isEmpty() && (nome.back() == u'.' || nome.back() == u' ')) {
        nome.chop(1);
    }
    while (!nome.isEmpty() && (nome.front() == u'.' || nome.front() == u' ')) {
        nome.remove(0, 1);
    }
    const qsizetype maximo = kMaximoNome - sufixo.size();
    if (nome.size() > maximo) {
        qsizetype corte = maximo;
        if (nome.at(corte - 1).isHighSurrogate()) {
            --corte;
        }
        nome.truncate(corte);
        while (!nome.isEmpty() && (nome.back() == u'.' || nome.back() == u' ')) {
            nome.chop(1);
        }
    }
    if (nome.isEmpty()) {
        nome = QStringLiteral("-");
    }
    return nome + sufixo;
}
