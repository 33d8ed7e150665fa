#pragma once
// What the fuzz targets that go through real files share: a failed property
// ends the run at once (libFuzzer keeps the input), a folder of the run on a
// memory file system, and whole-file reads and writes that take no detour
// through the code under test.

#include <QDir>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline void Exigir(bool condicao, const char* oQue) {
    if (!condicao) {
        std::fprintf(stderr, "falhou: %s\n", oQue);
        std::abort();
    }
}

// A folder of this run, on a memory file system when there is one, removed
// at exit (the text outlives every static destructor).
inline const std::string& Pasta() {
    static const std::string& pasta = *new std::string([] {
        std::string modelo =
            (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
            "/quiravel-fuzz-XXXXXX";
        Exigir(mkdtemp(modelo.data()) != nullptr, "pasta temporária");
        std::atexit([] { QDir(QString::fromStdString(Pasta())).removeRecursively(); });
        return modelo;
    }());
    return pasta;
}

inline void GravarBytes(const std::string& caminho, std::string_view bytes) {
    const int fd = open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Exigir(fd >= 0, "abrir a entrada");
    std::size_t escritos = 0;
    while (escritos < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + escritos, bytes.size() - escritos);
        Exigir(n > 0, "gravar a entrada");
        escritos += static_cast<std::size_t>(n);
    }
    Exigir(close(fd) == 0, "fechar a entrada");
}

inline std::string LerBytes(const std::string& caminho) {
    std::string bytes;
    const int fd = open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    Exigir(fd >= 0, "abrir o arquivo gravado");
    char bloco[4096];
    for (ssize_t n; (n = read(fd, bloco, sizeof bloco)) > 0;) {
        bytes.append(bloco, static_cast<std::size_t>(n));
    }
    close(fd);
    return bytes;
}

} // namespace fuzz
