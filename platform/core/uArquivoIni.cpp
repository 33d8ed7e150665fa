#include "platform/core/uArquivoIni.h"

#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <algorithm>

TTabelaRecursos& RecursosArquivoIni() {
    static TTabelaRecursos tabela("uarquivoini",
                                  {
                                      {"serroabrirarquivo", "Unable to open file \"%1\""},
                                      {"serrocriararquivo", "Unable to create file \"%1\""},
                                      {"serrocriarpasta", "Unable to create directory \"%1\""},
                                  });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosArquivoIni);

constexpr std::string_view kMarcaBom = "\xEF\xBB\xBF";
constexpr std::string_view kFimLinha = "\r\n";

QString Exibivel(const std::string& caminho) {
    return QDir::toNativeSeparators(QString::fromStdString(caminho));
}

EErro ErroAbrir(const std::string& caminho) {
    return EErro(sErroAbrirArquivo.TextoQt().arg(Exibivel(caminho)).toStdString());
}

EErro ErroCriar(const std::string& caminho) {
    return EErro(sErroCriarArquivo.TextoQt().arg(Exibivel(caminho)).toStdString());
}

EErro ErroCriarPasta(const QString& pasta) {
    return EErro(sErroCriarPasta.TextoQt().arg(QDir::toNativeSeparators(pasta)).toStdString());
}

// Blanks and control characters (every byte up to the space) at both ends.
std::string_view Aparar(std::string_view texto) {
    const auto branco = [](char c) {
        return static_cast<unsigned char>(c) <= ' ';
    };
    while (!texto.empty() && branco(texto.front())) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && branco(texto.back())) {
        texto.remove_suffix(1);
    }
    return texto;
}

// Names match without regard to letter case (Unicode, through Qt); a name that
// is not valid UTF-8 matches only itself.
bool MesmoNome(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    const auto ascii = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    if (ascii(a) && ascii(b)) {
        const auto minuscula = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [&](char x, char y) { return minuscula(x) == minuscula(y); });
    }
    const QByteArray bytesA(a.data(), static_cast<qsizetype>(a.size()));
    const QByteArray bytesB(b.data(), static_cast<qsizetype>(b.size()));
    const QString textoA = QString::fromUtf8(bytesA);
    const QString textoB = QString::fromUtf8(bytesB);
    if (textoA.toUtf8() != bytesA || textoB.toUtf8() != bytesB) {
        return false;
    }
    return textoA.compare(textoB, Qt::CaseInsensitive) == 0;
}

// A text written by the program stays on its own line.
std::string SemQuebraDeLinha(std::string_view texto) {
    std::string resultado(texto);
    std::replace(resultado.begin(), resultado.end(), '\r', ' ');
    std::replace(resultado.begin(), resultado.end(), '\n', ' ');
    return resultado;
}

std::string SemAspas(std::string_view valor) {
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') &&
        valor.back() == valor.front()) {
        valor = valor.substr(1, valor.size() - 2);
    }
    return std::string(valor);
}

} // namespace

TArquivoIni::TArquivoIni(std::string caminho) : caminho_(std::move(caminho)) {
    const QString nome = QString::fromStdString(caminho_);
    if (!QFileInfo::exists(nome)) {
        return;
    }
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw ErroAbrir(caminho_);
    }
    const QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError) {
        throw ErroAbrir(caminho_);
    }
    Interpretar(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TArquivoIni::Interpretar(std::string_view bytes) {
    marcaBom_ = bytes.starts_with(kMarcaBom);
    if (marcaBom_) {
        bytes.remove_prefix(kMarcaBom.size());
    }
    cabecalho_.clear();
    secoes_.clear();

    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        std::size_t fim = bytes.find_first_of(kFimLinha, inicio);
        if (fim == std::string_view::npos) {
            fim = bytes.size();
        }
        const std::string_view linha = Aparar(bytes.substr(inicio, fim - inicio));
        inicio = fim + 1;
        if (linha.empty()) {
            continue;
        }
        if (linha.front() == '[' && linha.back() == ']') {
            secoes_.push_back({std::string(linha.substr(1, linha.size() - 2)), {}});
            continue;
        }
        if (secoes_.empty()) {
            cabecalho_.emplace_back(linha);
            continue;
        }
        const std::size_t igual = linha.find('=');
        if (linha.front() == ';' || igual == std::string_view::npos) {
            secoes_.back().Linhas.push_back({std::string(linha), {}, false});
        } else {
            secoes_.back().Linhas.push_back({std::string(Aparar(linha.substr(0, igual))),
                                             std::string(Aparar(linha.substr(igual + 1))), true});
        }
    }
}

std::string TArquivoIni::Texto() const {
    std::string texto;
    // A first line that begins with the mark's own bytes (after blanks that
    // were trimmed away) needs a mark before it, or the next read would take
    // its bytes for the mark and read the line differently.
    const bool linhaComMarca = !cabecalho_.empty() && cabecalho_.front().starts_with(kMarcaBom);
    if (marcaBom_ || linhaComMarca) {
        texto += kMarcaBom;
    }
    for (const std::string& linha : cabecalho_) {
        texto += linha;
        texto += kFimLinha;
    }
    for (std::size_t i = 0; i < secoes_.size(); ++i) {
        if (i > 0) {
            texto += kFimLinha;
        }
        texto += '[';
        texto += secoes_[i].Nome;
        texto += ']';
        texto += kFimLinha;
        for (const TLinha& linha : secoes_[i].Linhas) {
            texto += linha.Chave;
            if (linha.EhChave) {
                texto += '=';
                texto += linha.Valor;
            }
            texto += kFimLinha;
        }
    }
    return texto;
}

std::size_t TArquivoIni::IndiceSecao(std::string_view nome) const {
    const auto secao = std::find_if(secoes_.begin(), secoes_.end(),
                                    [&](const TSecao& s) { return MesmoNome(s.Nome, nome); });
    return static_cast<std::size_t>(secao - secoes_.begin());
}

std::string TArquivoIni::LerTexto(std::string_view secao, std::string_view chave,
                                  std::string_view padrao) const {
    if (const std::size_t s = IndiceSecao(secao); s < secoes_.size()) {
        for (const TLinha& linha : secoes_[s].Linhas) {
            if (linha.EhChave && MesmoNome(linha.Chave, chave)) {
                return SemAspas(linha.Valor);
            }
        }
    }
    return std::string(padrao);
}

void TArquivoIni::EscreverTexto(std::string_view secao, std::string_view chave,
                                std::string_view valor) {
    const std::size_t indice = IndiceSecao(secao);
    if (indice == secoes_.size()) {
        secoes_.push_back({SemQuebraDeLinha(secao), {}});
    }
    std::vector<TLinha>& linhas = secoes_[indice].Linhas;
    const auto linha = std::find_if(linhas.begin(), linhas.end(), [&](const TLinha& l) {
        return l.EhChave && MesmoNome(l.Chave, chave);
    });
    if (linha != linhas.end()) {
        linha->Valor = SemQuebraDeLinha(valor);
    } else {
        linhas.push_back({SemQuebraDeLinha(chave), SemQuebraDeLinha(valor), true});
    }
    Gravar();
}

std::vector<std::string> TArquivoIni::Secoes() const {
    std::vector<std::string> nomes;
    nomes.reserve(secoes_.size());
    for (const TSecao& s : secoes_) {
        nomes.push_back(s.Nome);
    }
    return nomes;
}

std::vector<std::string> TArquivoIni::Chaves(std::string_view secao) const {
    std::vector<std::string> nomes;
    if (const std::size_t s = IndiceSecao(secao); s < secoes_.size()) {
        for (const TLinha& linha : secoes_[s].Linhas) {
            if (linha.EhChave) {
                nomes.push_back(linha.Chave);
            }
        }
    }
    return nomes;
}

void TArquivoIni::Gravar() const {
    const QString nome = QString::fromStdString(caminho_);
    const QFileInfo info(nome);
    const QString pasta = info.absolutePath();
    if (!QDir().mkpath(pasta)) {
        throw ErroCriarPasta(pasta);
    }
    // The new file replaces the old one by a rename, which the folder would
    // allow even for a read-only file: a file that cannot be written must stay
    // as it is, so try it first (opening for append changes nothing).
    if (info.exists() && !info.isDir()) {
        QFile atual(nome);
        if (!atual.open(QIODevice::WriteOnly | QIODevice::Append)) {
            throw ErroCriar(caminho_);
        }
    }
    const QByteArray bytes = QByteArray::fromStdString(Texto());
    QSaveFile novo(nome);
    if (!novo.open(QIODevice::WriteOnly) || novo.write(bytes) != bytes.size() || !novo.commit()) {
        throw ErroCriar(caminho_); // the temporary file goes with `novo`
    }
}
