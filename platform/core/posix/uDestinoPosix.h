#pragma once
// What the POSIX files of platform/core share about a file the program
// writes: a descriptor closed with its owner, the file's place examined by
// the rules of uDestinoArquivo.h, and the reasons a step fails. Internal to
// platform/core.

#include "platform/core/uRecursos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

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

// The file that a write goes to, held by its folder so that every later step
// acts on the folder examined even if a path on the way changes meanwhile.
struct TDestino {
    std::string Caminho; // the path given, or the file its links lead to
    TDescritor Pasta;
    std::string Nome;
    bool Existe = false;
    struct stat Info {}; // of the file, when it exists
};

// The destination, or why it is refused (Motivo: one of uArquivoIni's
// sMotivo…, or nullptr when the system gave no reason the user can act on).
struct TExameDestino {
    std::optional<TDestino> Destino;
    const TRecursoTexto* Motivo = nullptr;
};
TExameDestino ExaminarDestino(const std::string& caminho);

// A file that must stay as it is, for every user, as the read-only attribute
// keeps a file on Windows: its owner has taken away their own write
// permission, or nobody has any.
bool SomenteLeitura(const struct stat& info);
