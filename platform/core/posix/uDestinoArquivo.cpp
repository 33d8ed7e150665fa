#include "platform/core/uDestinoArquivo.h"

#include "platform/core/posix/uDestinoPosix.h"
#include "platform/core/uArquivoIni.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace {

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

} // namespace

const TRecursoTexto* MotivoErroSistema(int codigo) {
    switch (codigo) {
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

bool SomenteLeitura(const struct stat& info) {
    if (info.st_uid == ::geteuid()) {
        return (info.st_mode & S_IWUSR) == 0;
    }
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The path itself when it is a regular file or absent, or the regular file
// its symbolic links lead to when every link on the way belongs to that
// file's owner. That is the rule the kernel applies to links in shared
// folders: a link that someone else planted to a file not theirs is not
// followed, even when root runs the program.
TExameDestino ExaminarDestino(const std::string& caminho) {
    const auto recusa = [](const TRecursoTexto* motivo) {
        return TExameDestino{std::nullopt, motivo};
    };
    std::filesystem::path atual = caminho;
    std::vector<uid_t> donosDosLinks;
    for (;;) {
        TDestino destino;
        destino.Caminho = atual.string();
        destino.Pasta =
            ::open(atual.has_parent_path() ? atual.parent_path().c_str() : ".", kAbrirPasta);
        destino.Nome = atual.filename();
        if (!destino.Pasta.Aberto() || ::fstatat(destino.Pasta.Fd(), destino.Nome.c_str(),
                                                 &destino.Info, AT_SYMLINK_NOFOLLOW) != 0) {
            const int erro = errno;
            // Only the file itself may be missing: a link leads to a file that exists.
            if (!donosDosLinks.empty()) {
                return recusa(&sMotivoLink);
            }
            if (destino.Pasta.Aberto() && erro == ENOENT) {
                destino.Existe = false;
                return {std::move(destino), nullptr};
            }
            return recusa(MotivoErroSistema(erro));
        }
        destino.Existe = true;
        if (!S_ISLNK(destino.Info.st_mode)) {
            const bool doDono =
                std::all_of(donosDosLinks.begin(), donosDosLinks.end(),
                            [&](uid_t dono) { return dono == destino.Info.st_uid; });
            if (S_ISREG(destino.Info.st_mode) && doDono) {
                return {std::move(destino), nullptr};
            }
            return recusa(donosDosLinks.empty() ? &sMotivoNaoComum : &sMotivoLink);
        }
        if (donosDosLinks.size() == kMaximoLinks) {
            return recusa(&sMotivoLink);
        }
        donosDosLinks.push_back(destino.Info.st_uid);
        const std::optional<std::filesystem::path> alvo = LerLink(
            destino.Pasta.Fd(), destino.Nome, static_cast<std::size_t>(destino.Info.st_size));
        if (!alvo) {
            return recusa(&sMotivoLink);
        }
        atual = alvo->is_absolute() ? *alvo : atual.parent_path() / *alvo;
    }
}

TDestinoArquivo DestinoArquivo(const std::string& caminho) {
    const TExameDestino exame = ExaminarDestino(caminho);
    TDestinoArquivo destino;
    if (!exame.Destino) {
        destino.Caminho = caminho;
        destino.Recusado = true;
        destino.Motivo = exame.Motivo;
        return destino;
    }
    destino.Caminho = exame.Destino->Caminho;
    destino.Existe = exame.Destino->Existe;
    destino.SomenteLeitura = destino.Existe && SomenteLeitura(exame.Destino->Info);
    return destino;
}

TCriacaoArquivo CriarArquivoVazio(const std::string& caminho) {
    const TDescritor arquivo(
        ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (arquivo.Aberto()) {
        return {true, nullptr};
    }
    const int erro = errno;
    return {false,
            erro == EACCES || erro == EPERM ? &sMotivoPastaSemPermissao : MotivoErroSistema(erro)};
}
