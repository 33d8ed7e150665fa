#include "platform/core/uArquivoIni.h"

#include "platform/core/posix/uDestinoPosix.h"
#include "platform/core/uDestinoArquivo.h"
#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace {

EErro Erro(const TRecursoTexto& passo, const std::string& caminho,
           const TRecursoTexto* motivo = nullptr) {
    return EErro(MensagemArquivoIni(passo, caminho, motivo));
}

// The file a write replaces: the destination by the rules of
// uDestinoArquivo.h, or an EErro that names the file and the reason it is refused.
TDestino Destino(const std::string& caminho) {
    TExameDestino exame = ExaminarDestino(caminho);
    if (!exame.Destino) {
        throw Erro(sErroGravarArquivo, caminho, exame.Motivo);
    }
    return std::move(*exame.Destino);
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

} // namespace

// Writes bytes to a new file beside the destination and puts it in its place
// in one step. Throws EErro naming the step that failed, with every file as it
// was, when the destination is refused or any step fails.
void TArquivoIni::SubstituirArquivo(const std::string& caminho, std::string_view bytes) {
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
            throw falha(sErroGravarArquivo, erro == ELOOP ? &sMotivoLink : MotivoErroSistema(erro));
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
                                                                : MotivoErroSistema(erro));
    }
    if (!GravarTudo(novo.Fd(), bytes) || ::fsync(novo.Fd()) != 0) {
        throw falha(sErroGravarArquivo, MotivoErroSistema(errno));
    }
    EntreOsPassos();
    if (!novo.DarNome() || (destino.Existe && !HerdarDonoEModo(novo.Fd(), antigo)) ||
        !novo.Substituir()) {
        const int erro = errno;
        throw falha(passoFinal, erro == EACCES || erro == EPERM ? &sMotivoPastaSemPermissao
                                                                : MotivoErroSistema(erro));
    }
}

// The bytes of the file, or nullopt when there is none. The file is opened
// without waiting, so a named pipe or a device answers at once, and what was
// opened is examined: only a regular file of at most TamanhoMaximoIni bytes is
// read. Throws EErro naming the step that failed.
std::optional<std::string> TArquivoIni::LerArquivo(const std::string& caminho) {
    TDescritor arquivo(::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!arquivo.Aberto()) {
        const int erro = errno;
        if (erro == ENOENT || erro == ENOTDIR) {
            return std::nullopt;
        }
        throw Erro(sErroAbrirArquivo, caminho, MotivoErroSistema(erro));
    }
    struct stat info {};
    if (::fstat(arquivo.Fd(), &info) != 0) {
        throw Erro(sErroLerArquivo, caminho, MotivoErroSistema(errno));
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
            throw Erro(sErroLerArquivo, caminho, MotivoErroSistema(errno));
        }
        if (n == 0) {
            break;
        }
        lidos += static_cast<std::size_t>(n);
    }
    bytes.resize(lidos);
    return bytes;
}
