#include "platform/core/uArquivoIni.h"

#include "platform/core/uCodigoPagina.h"
#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <optional>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <QSaveFile>
#include <windows.h>
#else
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>
#endif

TTabelaRecursos& RecursosArquivoIni() {
    static TTabelaRecursos tabela(
        "uarquivoini",
        {
            {"serroabrirarquivo", "Unable to open file \"%1\""},
            {"serrocriararquivo", "Unable to create file \"%1\""},
            {"serrocriarpasta", "Unable to create directory \"%1\""},
            {"serrolerarquivo", "Unable to read file \"%1\""},
            {"serrogravararquivo", "Unable to write file \"%1\""},
            {"serrosubstituirarquivo", "Unable to replace file \"%1\""},
            {"smotivonaocomum", "it is not a plain file"},
            {"smotivogrande", "it is larger than %1 MiB, more than any settings file"},
            {"smotivoficariagrande", "it would be larger than %1 MiB"},
            {"smotivosomenteleitura", "it is read-only"},
            {"smotivosempermissao", "permission denied"},
            {"smotivopastasempermissao", "its folder does not allow creating files"},
            {"smotivodiscocheio", "the disk is full"},
            {"smotivodiscosomenteleitura", "the disk is read-only"},
            {"smotivolink", "it is a link that does not lead to a plain file of the "
                            "link's owner"},
        });
    return tabela;
}

std::string MensagemArquivoIni(const TRecursoTexto& passo, const std::string& caminho,
                               const TRecursoTexto* motivo) {
    QString mensagem =
        passo.TextoQt().arg(QDir::toNativeSeparators(QString::fromStdString(caminho)));
    if (motivo != nullptr) {
        QString texto = motivo->TextoQt();
        if (motivo->Nome() == sMotivoGrande.Nome() ||
            motivo->Nome() == sMotivoFicariaGrande.Nome()) {
            texto = texto.arg(TamanhoMaximoIni >> 20);
        }
        mensagem += QStringLiteral(": ") + texto;
    }
    return mensagem.toStdString();
}

namespace {

const TRegistroRecursos registro(RecursosArquivoIni);

constexpr std::string_view kMarcaBom = "\xEF\xBB\xBF";
constexpr std::string_view kMarcaUtf16LE = "\xFF\xFE";
constexpr std::string_view kMarcaUtf16BE = "\xFE\xFF";
constexpr std::string_view kFimLinha = "\r\n";

EErro Erro(const TRecursoTexto& passo, const std::string& caminho,
           const TRecursoTexto* motivo = nullptr) {
    return EErro(MensagemArquivoIni(passo, caminho, motivo));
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

// The UTF-8 text in a QString, every U+FEFF at its start kept (Qt's own
// conversion takes a first one for a byte-order mark and drops it).
QString TextoQt(std::string_view utf8) {
    QString texto;
    while (utf8.starts_with(kMarcaBom)) {
        texto += QChar(0xFEFF);
        utf8.remove_prefix(kMarcaBom.size());
    }
    return texto + QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool Ascii(std::string_view t) {
    return std::all_of(t.begin(), t.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Names match without regard to letter case (Unicode, through Qt); a name that
// is not valid UTF-8 is read through the encoding guesser first.
bool MesmoNome(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    if (Ascii(a) && Ascii(b)) {
        const auto minuscula = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [&](char x, char y) { return minuscula(x) == minuscula(y); });
    }
    const QString textoA = TextoQt(Utf8OuCodigoDoSistema(a));
    const QString textoB = TextoQt(Utf8OuCodigoDoSistema(b));
    return textoA.compare(textoB, Qt::CaseInsensitive) == 0;
}

// A text written by the program stays on its own line.
std::string SemQuebraDeLinha(std::string_view texto) {
    std::string resultado(texto);
    std::replace(resultado.begin(), resultado.end(), '\r', ' ');
    std::replace(resultado.begin(), resultado.end(), '\n', ' ');
    return resultado;
}

std::string_view SemAspas(std::string_view valor) {
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') &&
        valor.back() == valor.front()) {
        valor = valor.substr(1, valor.size() - 2);
    }
    return valor;
}

// UTF-16 bytes (without their mark) as UTF-8. A unit that starts no character
// (half a surrogate pair, a last odd byte) reads as U+FFFD; a U+FEFF stays.
std::string DeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string unidades;
    unidades.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        unidades += static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    if (bytes.size() % 2 != 0) {
        unidades += u'\uFFFD';
    }
    const auto alto = [](char16_t u) {
        return u >= 0xD800 && u <= 0xDBFF;
    };
    const auto baixo = [](char16_t u) {
        return u >= 0xDC00 && u <= 0xDFFF;
    };
    for (std::size_t i = 0; i < unidades.size(); ++i) {
        if (alto(unidades[i]) && i + 1 < unidades.size() && baixo(unidades[i + 1])) {
            ++i;
        } else if (alto(unidades[i]) || baixo(unidades[i])) {
            unidades[i] = u'\uFFFD';
        }
    }
    return QString(reinterpret_cast<const QChar*>(unidades.data()),
                   static_cast<qsizetype>(unidades.size()))
        .toStdString();
}

std::string ParaUtf16(std::string_view utf8, bool bigEndian) {
    const QString texto = TextoQt(utf8);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(texto.size()) * 2);
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        const auto alto = static_cast<char>(u >> 8);
        const auto baixo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? alto : baixo;
        bytes += bigEndian ? baixo : alto;
    }
    return bytes;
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

// Why the system refused a step, when the user can do something about it.
const TRecursoTexto* MotivoDoErro(int erro) {
    switch (erro) {
    case EACCES:
    case EPERM:
        return &sMotivoSemPermissao;
    case EROFS:
        return &sMotivoDiscoSomenteLeitura;
    case ENOSPC:
    case EDQUOT:
        return &sMotivoDiscoCheio;
    default:
        return nullptr;
    }
}

// Where a write may go: the path itself when it is a regular file or absent,
// or the regular file its symbolic links lead to when every link on the way
// belongs to that file's owner. That is the rule the kernel applies to links
// in shared folders: a link that someone else planted to a file not theirs is
// not followed, even when root runs the program. Anything else (a folder, a
// pipe, a device, a link that leads nowhere or round in a circle) is refused
// with an EErro.
TDestino Destino(const std::string& caminho) {
    const auto recusa = [&](const TRecursoTexto* motivo) {
        return Erro(sErroGravarArquivo, caminho, motivo);
    };
    std::filesystem::path atual = caminho;
    std::vector<uid_t> donosDosLinks;
    for (;;) {
        TDestino destino;
        destino.Pasta =
            ::open(atual.has_parent_path() ? atual.parent_path().c_str() : ".", kAbrirPasta);
        destino.Nome = atual.filename();
        if (!destino.Pasta.Aberto() || ::fstatat(destino.Pasta.Fd(), destino.Nome.c_str(),
                                                 &destino.Info, AT_SYMLINK_NOFOLLOW) != 0) {
            const int erro = errno;
            // Only the file itself may be missing: a link leads to a file that exists.
            if (!donosDosLinks.empty()) {
                throw recusa(&sMotivoLink);
            }
            if (destino.Pasta.Aberto() && erro == ENOENT) {
                destino.Existe = false;
                return destino;
            }
            throw recusa(MotivoDoErro(erro));
        }
        destino.Existe = true;
        if (!S_ISLNK(destino.Info.st_mode)) {
            const bool doDono =
                std::all_of(donosDosLinks.begin(), donosDosLinks.end(),
                            [&](uid_t dono) { return dono == destino.Info.st_uid; });
            if (S_ISREG(destino.Info.st_mode) && doDono) {
                return destino;
            }
            throw recusa(donosDosLinks.empty() ? &sMotivoNaoComum : &sMotivoLink);
        }
        if (donosDosLinks.size() == kMaximoLinks) {
            throw recusa(&sMotivoLink);
        }
        donosDosLinks.push_back(destino.Info.st_uid);
        const std::optional<std::filesystem::path> alvo = LerLink(
            destino.Pasta.Fd(), destino.Nome, static_cast<std::size_t>(destino.Info.st_size));
        if (!alvo) {
            throw recusa(&sMotivoLink);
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

bool GravarTudo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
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

// A file that must stay as it is, for every user, as the read-only attribute
// keeps a file on Windows: its owner has taken away their own write
// permission, or nobody has any. The kernel would let the administrator
// write it all the same.
bool SomenteLeitura(const struct stat& info) {
    if (info.st_uid == ::geteuid()) {
        return (info.st_mode & S_IWUSR) == 0;
    }
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Writes bytes to a new file beside the destination and puts it in its place
// in one step. Throws EErro naming the step that failed, with every file as it
// was, when the destination is refused or any step fails.
void SubstituirArquivo(const std::string& caminho, std::string_view bytes) {
    const TDestino destino = Destino(caminho);
    // A step of the replacement, or of the creation of a file that was not there.
    const TRecursoTexto& passoFinal = destino.Existe ? sErroSubstituirArquivo : sErroCriarArquivo;
    const auto falha = [&](const TRecursoTexto& passo, const TRecursoTexto* motivo) {
        return Erro(passo, caminho, motivo);
    };
    struct stat antigo {};
    TDescritor atual;
    if (destino.Existe) {
        if (SomenteLeitura(destino.Info)) {
            throw falha(sErroGravarArquivo, &sMotivoSomenteLeitura);
        }
        // The rename would replace even a file that this user may not write:
        // try to open it for writing first (appending changes nothing). It
        // must still be the file examined, and no link put in its place.
        atual = ::openat(destino.Pasta.Fd(), destino.Nome.c_str(),
                         O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (!atual.Aberto()) {
            const int erro = errno;
            throw falha(sErroGravarArquivo, erro == ELOOP ? &sMotivoLink : MotivoDoErro(erro));
        }
        if (::fstat(atual.Fd(), &antigo) != 0 || antigo.st_dev != destino.Info.st_dev ||
            antigo.st_ino != destino.Info.st_ino) {
            throw falha(sErroGravarArquivo, nullptr);
        }
        if (SomenteLeitura(antigo)) {
            throw falha(sErroGravarArquivo, &sMotivoSomenteLeitura);
        }
    }
    // Until it gets the old file's mode the new one is for this process alone.
    TArquivoNovo novo(destino, destino.Existe ? 0600 : 0666);
    if (!novo.Aberto()) {
        const int erro = errno;
        throw falha(passoFinal, erro == EACCES || erro == EPERM ? &sMotivoPastaSemPermissao
                                                                : MotivoDoErro(erro));
    }
    if (!GravarTudo(novo.Fd(), bytes) || ::fsync(novo.Fd()) != 0) {
        throw falha(sErroGravarArquivo, MotivoDoErro(errno));
    }
    if (!novo.DarNome() || (destino.Existe && !HerdarDonoEModo(novo.Fd(), antigo)) ||
        !novo.Substituir()) {
        const int erro = errno;
        throw falha(passoFinal, erro == EACCES || erro == EPERM ? &sMotivoPastaSemPermissao
                                                                : MotivoDoErro(erro));
    }
}

// The bytes of the file, or nullopt when there is none. The file is opened
// without waiting, so a named pipe or a device answers at once, and what was
// opened is examined: only a regular file of at most TamanhoMaximoIni bytes is
// read. Throws EErro naming the step that failed.
std::optional<std::string> LerArquivo(const std::string& caminho) {
    TDescritor arquivo(::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!arquivo.Aberto()) {
        const int erro = errno;
        if (erro == ENOENT || erro == ENOTDIR) {
            return std::nullopt;
        }
        throw Erro(sErroAbrirArquivo, caminho, MotivoDoErro(erro));
    }
    struct stat info {};
    if (::fstat(arquivo.Fd(), &info) != 0) {
        throw Erro(sErroLerArquivo, caminho, MotivoDoErro(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw Erro(sErroLerArquivo, caminho, &sMotivoNaoComum);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > TamanhoMaximoIni) {
        throw Erro(sErroLerArquivo, caminho, &sMotivoGrande);
    }
    // One byte past the limit tells a file that grew meanwhile.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t lidos = 0;
    for (;;) {
        if (lidos == bytes.size()) {
            if (bytes.size() > TamanhoMaximoIni) {
                throw Erro(sErroLerArquivo, caminho, &sMotivoGrande);
            }
            bytes.resize(std::min(bytes.size() * 2, TamanhoMaximoIni + 1));
        }
        const ssize_t n = ::read(arquivo.Fd(), bytes.data() + lidos, bytes.size() - lidos);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Erro(sErroLerArquivo, caminho, MotivoDoErro(errno));
        }
        if (n == 0) {
            break;
        }
        lidos += static_cast<std::size_t>(n);
    }
    bytes.resize(lidos);
    return bytes;
}

#else

// Why Windows refused a step, when the user can do something about it.
const TRecursoTexto* MotivoDoErro(DWORD erro) {
    switch (erro) {
    case ERROR_ACCESS_DENIED:
        return &sMotivoSemPermissao;
    case ERROR_WRITE_PROTECT:
        return &sMotivoDiscoSomenteLeitura;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return &sMotivoDiscoCheio;
    default:
        return nullptr;
    }
}

// A handle closed with its owner.
class TAlca {
public:
    explicit TAlca(HANDLE alca) : alca_(alca) {}
    ~TAlca() {
        if (Aberta()) {
            CloseHandle(alca_);
        }
    }
    TAlca(const TAlca&) = delete;
    TAlca& operator=(const TAlca&) = delete;

    HANDLE Alca() const { return alca_; }
    bool Aberta() const { return alca_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE alca_;
};

std::wstring NomeWindows(const std::string& caminho) {
    return QDir::toNativeSeparators(QString::fromStdString(caminho)).toStdWString();
}

// The same rules as on POSIX systems: only a file on disk (no pipe, no
// device, no folder), of at most TamanhoMaximoIni bytes, is read.
std::optional<std::string> LerArquivo(const std::string& caminho) {
    const std::wstring nome = NomeWindows(caminho);
    const TAlca arquivo(CreateFileW(nome.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!arquivo.Aberta()) {
        const DWORD erro = GetLastError();
        if (erro == ERROR_FILE_NOT_FOUND || erro == ERROR_PATH_NOT_FOUND) {
            return std::nullopt;
        }
        // A folder opens only with backup semantics: refused like a pipe.
        const DWORD atributos = GetFileAttributesW(nome.c_str());
        if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            throw Erro(sErroLerArquivo, caminho, &sMotivoNaoComum);
        }
        throw Erro(sErroAbrirArquivo, caminho, MotivoDoErro(erro));
    }
    if (GetFileType(arquivo.Alca()) != FILE_TYPE_DISK) {
        throw Erro(sErroLerArquivo, caminho, &sMotivoNaoComum);
    }
    LARGE_INTEGER tamanho{};
    if (!GetFileSizeEx(arquivo.Alca(), &tamanho)) {
        throw Erro(sErroLerArquivo, caminho, MotivoDoErro(GetLastError()));
    }
    if (static_cast<unsigned long long>(tamanho.QuadPart) > TamanhoMaximoIni) {
        throw Erro(sErroLerArquivo, caminho, &sMotivoGrande);
    }
    std::string bytes(TamanhoMaximoIni + 1, '\0');
    std::size_t lidos = 0;
    while (lidos < bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(arquivo.Alca(), bytes.data() + lidos,
                      static_cast<DWORD>(bytes.size() - lidos), &n, nullptr)) {
            throw Erro(sErroLerArquivo, caminho, MotivoDoErro(GetLastError()));
        }
        if (n == 0) {
            break;
        }
        lidos += n;
    }
    if (lidos > TamanhoMaximoIni) {
        throw Erro(sErroLerArquivo, caminho, &sMotivoGrande);
    }
    bytes.resize(lidos);
    return bytes;
}

// The new file replaces the old one by a rename, which the folder would allow
// even for a read-only file: a file that cannot be written must stay as it
// is. The read-only attribute binds every user, administrators included.
void SubstituirArquivo(const std::string& caminho, std::string_view bytes) {
    const std::wstring nome = NomeWindows(caminho);
    const DWORD atributos = GetFileAttributesW(nome.c_str());
    const bool existe = atributos != INVALID_FILE_ATTRIBUTES;
    if (existe) {
        if ((atributos & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            throw Erro(sErroGravarArquivo, caminho, &sMotivoNaoComum);
        }
        if ((atributos & FILE_ATTRIBUTE_READONLY) != 0) {
            throw Erro(sErroGravarArquivo, caminho, &sMotivoSomenteLeitura);
        }
        // Opening for append changes nothing and tells a file that this user
        // may not write, or one that is not on disk.
        const TAlca atual(CreateFileW(nome.c_str(), FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!atual.Aberta()) {
            throw Erro(sErroGravarArquivo, caminho, MotivoDoErro(GetLastError()));
        }
        if (GetFileType(atual.Alca()) != FILE_TYPE_DISK) {
            throw Erro(sErroGravarArquivo, caminho, &sMotivoNaoComum);
        }
    }
    const TRecursoTexto& passoFinal = existe ? sErroSubstituirArquivo : sErroCriarArquivo;
    QSaveFile novo(QString::fromStdString(caminho));
    if (!novo.open(QIODevice::WriteOnly)) {
        throw Erro(passoFinal, caminho,
                   novo.error() == QFileDevice::PermissionsError ? &sMotivoPastaSemPermissao
                                                                 : nullptr);
    }
    const auto tamanho = static_cast<qint64>(bytes.size());
    if (novo.write(bytes.data(), tamanho) != tamanho) {
        throw Erro(sErroGravarArquivo, caminho, nullptr); // the temporary file goes with `novo`
    }
    if (!novo.commit()) {
        throw Erro(passoFinal, caminho, nullptr);
    }
}

#endif

} // namespace

TArquivoIni::TArquivoIni(std::string caminho) : caminho_(std::move(caminho)), comArquivo_(true) {
    if (const std::optional<std::string> bytes = LerArquivo(caminho_)) {
        Interpretar(*bytes);
    }
}

void TArquivoIni::Interpretar(std::string_view bytes) {
    marcaBom_ = false;
    std::string decodificado; // the text of a UTF-16 file, in UTF-8
    if (bytes.starts_with(kMarcaUtf16LE) || bytes.starts_with(kMarcaUtf16BE)) {
        const bool bigEndian = bytes.starts_with(kMarcaUtf16BE);
        codificacao_ = bigEndian ? TCodificacao::Utf16BE : TCodificacao::Utf16LE;
        decodificado = DeUtf16(bytes.substr(kMarcaUtf16LE.size()), bigEndian);
        bytes = decodificado;
    } else {
        marcaBom_ = bytes.starts_with(kMarcaBom);
        if (marcaBom_) {
            bytes.remove_prefix(kMarcaBom.size());
        }
        codificacao_ =
            marcaBom_ || Utf8Valido(bytes) ? TCodificacao::Utf8 : TCodificacao::CodigoDoSistema;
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
    if (codificacao_ == TCodificacao::Utf16LE || codificacao_ == TCodificacao::Utf16BE) {
        const bool bigEndian = codificacao_ == TCodificacao::Utf16BE;
        return std::string(bigEndian ? kMarcaUtf16BE : kMarcaUtf16LE) + ParaUtf16(texto, bigEndian);
    }
    // A first line that begins with a byte-order mark's own bytes (after
    // blanks that were trimmed away) needs the UTF-8 mark before it, or the
    // next read would take its bytes for the mark and read the line differently.
    const bool linhaComMarca = texto.starts_with(kMarcaBom) || texto.starts_with(kMarcaUtf16LE) ||
                               texto.starts_with(kMarcaUtf16BE);
    if (marcaBom_ || linhaComMarca) {
        texto.insert(0, kMarcaBom);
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
                return Utf8OuCodigoDoSistema(SemAspas(linha.Valor));
            }
        }
    }
    return std::string(padrao);
}

bool TArquivoIni::TemChave(std::string_view secao, std::string_view chave) const {
    if (const std::size_t s = IndiceSecao(secao); s < secoes_.size()) {
        return std::any_of(secoes_[s].Linhas.begin(), secoes_[s].Linhas.end(),
                           [&](const TLinha& l) { return l.EhChave && MesmoNome(l.Chave, chave); });
    }
    return false;
}

std::string TArquivoIni::ParaOArquivo(std::string_view texto) const {
    switch (codificacao_) {
    case TCodificacao::Utf16LE:
    case TCodificacao::Utf16BE:
        // The file's text is kept in UTF-8 until it is written.
        return Utf8OuCodigoDoSistema(texto);
    case TCodificacao::CodigoDoSistema:
        // The code page's bytes when they read back as this very text.
        if (const std::optional<std::string> bytes = ParaCodigoDoSistema(texto);
            bytes && Utf8OuCodigoDoSistema(*bytes) == texto) {
            return *bytes;
        }
        break;
    case TCodificacao::Utf8:
        break;
    }
    return std::string(texto);
}

void TArquivoIni::EscreverTexto(std::string_view secao, std::string_view chave,
                                std::string_view valor) {
    EscreverTextos(secao, {{std::string(chave), std::string(valor)}});
}

void TArquivoIni::EscreverTextos(std::string_view secao, const TValores& valores) {
    std::vector<TSecao> anteriores = secoes_;
    const std::size_t indice = IndiceSecao(secao);
    if (indice == secoes_.size()) {
        secoes_.push_back({ParaOArquivo(SemQuebraDeLinha(secao)), {}});
    }
    std::vector<TLinha>& linhas = secoes_[indice].Linhas;
    for (const auto& par : valores) {
        const std::string& chave = par.first;
        const std::string& valor = par.second;
        const auto linha = std::find_if(linhas.begin(), linhas.end(), [&](const TLinha& l) {
            return l.EhChave && MesmoNome(l.Chave, chave);
        });
        if (linha != linhas.end()) {
            linha->Valor = ParaOArquivo(SemQuebraDeLinha(valor));
        } else {
            linhas.push_back({ParaOArquivo(SemQuebraDeLinha(chave)),
                              ParaOArquivo(SemQuebraDeLinha(valor)), true});
        }
    }
    if (comArquivo_) {
        try {
            Gravar();
        } catch (...) {
            secoes_ = std::move(anteriores);
            throw;
        }
    }
}

std::vector<std::string> TArquivoIni::Secoes() const {
    std::vector<std::string> nomes;
    nomes.reserve(secoes_.size());
    for (const TSecao& s : secoes_) {
        nomes.push_back(Utf8OuCodigoDoSistema(s.Nome));
    }
    return nomes;
}

std::vector<std::string> TArquivoIni::Chaves(std::string_view secao) const {
    std::vector<std::string> nomes;
    if (const std::size_t s = IndiceSecao(secao); s < secoes_.size()) {
        for (const TLinha& linha : secoes_[s].Linhas) {
            if (linha.EhChave) {
                nomes.push_back(Utf8OuCodigoDoSistema(linha.Chave));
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
                configuracoes.push_back({s, Utf8OuCodigoDoSistema(linha.Chave),
                                         Utf8OuCodigoDoSistema(SemAspas(linha.Valor))});
            }
        }
    }
    return configuracoes;
}

void TArquivoIni::Gravar() const {
    const std::string texto = Texto();
    if (texto.size() > TamanhoMaximoIni) {
        throw Erro(sErroGravarArquivo, caminho_, &sMotivoFicariaGrande);
    }
    const QString pasta = QFileInfo(QString::fromStdString(caminho_)).absolutePath();
    if (!QDir().mkpath(pasta)) {
        throw Erro(sErroCriarPasta, pasta.toStdString());
    }
    SubstituirArquivo(caminho_, texto);
}
