#include "platform/core/uArquivoIni.h"

#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>

#ifdef _WIN32
#include <QSaveFile>
#else
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>
#endif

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

#ifndef _WIN32

// A file descriptor closed with its owner.
class TDescritor {
public:
    explicit TDescritor(int fd = -1) : fd_(fd) {}
    ~TDescritor() { Fechar(); }
    TDescritor(TDescritor&& outro) noexcept : fd_(std::exchange(outro.fd_, -1)) {}
    TDescritor& operator=(const TDescritor&) = delete;
    TDescritor& operator=(int fd) {
        Fechar();
        fd_ = fd;
        return *this;
    }

    int Fd() const { return fd_; }
    bool Aberto() const { return fd_ >= 0; }

private:
    void Fechar() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int fd_;
};

// The file that a write replaces, held by its folder so that every later step
// acts on the folder examined even if a path on the way changes meanwhile.
struct TDestino {
    TDescritor Pasta;
    std::string Nome;
    bool Existe = false;
    struct stat Info {}; // of the file, when it exists
};

constexpr std::size_t kMaximoLinks = 40; // the kernel's own limit on a chain of links

#ifdef O_PATH
constexpr int kAbrirPasta = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kAbrirPasta = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

std::optional<std::filesystem::path> LerLink(int pasta, const std::string& nome,
                                             std::size_t tamanho) {
    std::string alvo(std::max<std::size_t>(tamanho, 64) + 1, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(pasta, nome.c_str(), alvo.data(), alvo.size());
        if (n < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(n) < alvo.size()) {
            alvo.resize(static_cast<std::size_t>(n));
            return std::filesystem::path(alvo);
        }
        alvo.resize(alvo.size() * 2);
    }
}

// Where a write may go: the path itself when it is a regular file or absent,
// or the regular file its symbolic links lead to when every link on the way
// belongs to that file's owner. That is the rule the kernel applies to links
// in shared folders: a link that someone else planted to a file not theirs is
// not followed, even when root runs the program. Anything else (a folder, a
// device, a link that leads nowhere or round in a circle) is refused.
std::optional<TDestino> Destino(const std::filesystem::path& caminho) {
    std::filesystem::path atual = caminho;
    std::vector<uid_t> donosDosLinks;
    for (;;) {
        TDestino destino;
        destino.Pasta =
            ::open(atual.has_parent_path() ? atual.parent_path().c_str() : ".", kAbrirPasta);
        destino.Nome = atual.filename();
        if (!destino.Pasta.Aberto() || ::fstatat(destino.Pasta.Fd(), destino.Nome.c_str(),
                                                 &destino.Info, AT_SYMLINK_NOFOLLOW) != 0) {
            // Only the file itself may be missing: a link leads to a file that exists.
            if (destino.Pasta.Aberto() && errno == ENOENT && donosDosLinks.empty()) {
                destino.Existe = false;
                return destino;
            }
            return std::nullopt;
        }
        destino.Existe = true;
        if (!S_ISLNK(destino.Info.st_mode)) {
            const bool doDono =
                std::all_of(donosDosLinks.begin(), donosDosLinks.end(),
                            [&](uid_t dono) { return dono == destino.Info.st_uid; });
            if (S_ISREG(destino.Info.st_mode) && doDono) {
                return destino;
            }
            return std::nullopt;
        }
        if (donosDosLinks.size() == kMaximoLinks) {
            return std::nullopt;
        }
        donosDosLinks.push_back(destino.Info.st_uid);
        const std::optional<std::filesystem::path> alvo = LerLink(
            destino.Pasta.Fd(), destino.Nome, static_cast<std::size_t>(destino.Info.st_size));
        if (!alvo) {
            return std::nullopt;
        }
        atual = alvo->is_absolute() ? *alvo : atual.parent_path() / *alvo;
    }
}

// A name beside the destination that no file has yet, when tried.
std::string NomeTemporario(const std::string& destino) {
    static constexpr char kLetras[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string nome = destino + ".";
    for (int i = 0; i < 6; ++i) {
        nome += kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras - 1))];
    }
    return nome;
}

constexpr int kTentativasDeNome = 100;

// The new content, in a file of its own in the destination's folder. Where the
// system allows it the file has no name until it takes the destination's
// place, so a process killed while writing leaves nothing behind.
class TArquivoNovo {
public:
    TArquivoNovo(const TDestino& destino, mode_t modo) : destino_(destino) {
#ifdef O_TMPFILE
        if (::access("/proc/self/fd", X_OK) == 0) {
            fd_ = ::openat(destino_.Pasta.Fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modo);
            if (fd_.Aberto()) {
                return;
            }
        }
#endif
        for (int tentativa = 0; tentativa < kTentativasDeNome; ++tentativa) {
            const std::string nome = NomeTemporario(destino_.Nome);
            fd_ = ::openat(destino_.Pasta.Fd(), nome.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
            if (fd_.Aberto()) {
                nome_ = nome;
                return;
            }
            if (errno != EEXIST) {
                return;
            }
        }
    }
    ~TArquivoNovo() {
        if (!nome_.empty()) {
            ::unlinkat(destino_.Pasta.Fd(), nome_.c_str(), 0);
        }
    }
    TArquivoNovo(const TArquivoNovo&) = delete;
    TArquivoNovo& operator=(const TArquivoNovo&) = delete;

    int Fd() const {
        return fd_.Fd();
    }
    bool Aberto() const {
        return fd_.Aberto();
    }

    // Gives a file without a name one beside the destination. Done before the
    // file is given away: the kernel may refuse a link to another's file.
    bool DarNome() {
        const std::string proprio = "/proc/self/fd/" + std::to_string(Fd());
        for (int tentativa = 0; nome_.empty(); ++tentativa) {
            const std::string nome = NomeTemporario(destino_.Nome);
            if (::linkat(AT_FDCWD, proprio.c_str(), destino_.Pasta.Fd(), nome.c_str(),
                         AT_SYMLINK_FOLLOW) == 0) {
                nome_ = nome;
            } else if (errno != EEXIST || tentativa + 1 == kTentativasDeNome) {
                return false;
            }
        }
        return true;
    }

    // Puts the named file in the destination's place in one step.
    bool Substituir() {
        if (::renameat(destino_.Pasta.Fd(), nome_.c_str(), destino_.Pasta.Fd(),
                       destino_.Nome.c_str()) != 0) {
            return false;
        }
        nome_.clear();
        return true;
    }

private:
    const TDestino& destino_;
    TDescritor fd_;
    std::string nome_; // empty while the file has no name
};

bool GravarTudo(int fd, const QByteArray& bytes) {
    const char* dados = bytes.constData();
    auto resta = static_cast<std::size_t>(bytes.size());
    while (resta > 0) {
        const ssize_t n = ::write(fd, dados, resta);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        dados += n;
        resta -= static_cast<std::size_t>(n);
    }
    return true;
}

// The replacement belongs to whom the old file belonged, with its group and
// mode. Only root may give a file away: anyone else keeps at least the group
// when it is one of theirs, and the replacement is then theirs.
bool HerdarDonoEModo(int fd, const struct stat& antigo) {
    if (::fchown(fd, antigo.st_uid, antigo.st_gid) != 0) {
        [[maybe_unused]] const int grupo = ::fchown(fd, static_cast<uid_t>(-1), antigo.st_gid);
    }
    // After the owner: a change of owner may clear the set-id bits.
    return ::fchmod(fd, antigo.st_mode & 07777) == 0;
}

// Writes bytes to a new file beside the destination and puts it in its place
// in one step; false, with every file as it was, when the destination is
// refused or any step fails.
bool SubstituirArquivo(const std::string& caminho, const QByteArray& bytes) {
    const std::optional<TDestino> destino = Destino(caminho);
    if (!destino) {
        return false;
    }
    struct stat antigo {};
    TDescritor atual;
    if (destino->Existe) {
        // The rename would replace even a read-only file, which must stay as
        // it is: try to open it for writing first (appending changes nothing).
        // It must still be the file examined, and no link put in its place.
        atual = ::openat(destino->Pasta.Fd(), destino->Nome.c_str(),
                         O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (!atual.Aberto() || ::fstat(atual.Fd(), &antigo) != 0 ||
            antigo.st_dev != destino->Info.st_dev || antigo.st_ino != destino->Info.st_ino) {
            return false;
        }
    }
    // Until it gets the old file's mode the new one is for this process alone.
    TArquivoNovo novo(*destino, destino->Existe ? 0600 : 0666);
    return novo.Aberto() && GravarTudo(novo.Fd(), bytes) && ::fsync(novo.Fd()) == 0 &&
           novo.DarNome() && (!destino->Existe || HerdarDonoEModo(novo.Fd(), antigo)) &&
           novo.Substituir();
}

#endif

} // namespace

TArquivoIni::TArquivoIni(std::string caminho) : caminho_(std::move(caminho)), comArquivo_(true) {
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
    if (comArquivo_) {
        Gravar();
    }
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

std::vector<TArquivoIni::TConfiguracao> TArquivoIni::Configuracoes() const {
    std::vector<TConfiguracao> configuracoes;
    for (std::size_t s = 0; s < secoes_.size(); ++s) {
        for (const TLinha& linha : secoes_[s].Linhas) {
            if (linha.EhChave) {
                configuracoes.push_back({s, linha.Chave, SemAspas(linha.Valor)});
            }
        }
    }
    return configuracoes;
}

void TArquivoIni::Gravar() const {
    const QString nome = QString::fromStdString(caminho_);
    const QFileInfo info(nome);
    const QString pasta = info.absolutePath();
    if (!QDir().mkpath(pasta)) {
        throw ErroCriarPasta(pasta);
    }
    const QByteArray bytes = QByteArray::fromStdString(Texto());
#ifdef _WIN32
    // The new file replaces the old one by a rename, which the folder would
    // allow even for a read-only file: a file that cannot be written must stay
    // as it is, so try it first (opening for append changes nothing).
    if (info.exists() && !info.isDir()) {
        QFile atual(nome);
        if (!atual.open(QIODevice::WriteOnly | QIODevice::Append)) {
            throw ErroCriar(caminho_);
        }
    }
    QSaveFile novo(nome);
    if (!novo.open(QIODevice::WriteOnly) || novo.write(bytes) != bytes.size() || !novo.commit()) {
        throw ErroCriar(caminho_); // the temporary file goes with `novo`
    }
#else
    if (!SubstituirArquivo(caminho_, bytes)) {
        throw ErroCriar(caminho_);
    }
#endif
}
