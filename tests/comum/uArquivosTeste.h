#pragma once
// Helpers for tests that work on real files: a temporary folder, whole-file
// reads and writes, large files that take no room, a mode given for a while,
// and a guard under which permission bits bind.
//
// The suite runs as root in CI, and root passes over permission bits through
// two capabilities (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH). TSemPrivilegioArquivos
// clears both from the calling thread's effective set while it lives, and puts
// them back from the permitted set afterwards, so a read-only file or folder
// refuses the real code exactly as it refuses an ordinary user. Without those
// capabilities (an ordinary user) the guard changes nothing.

#include "platform/core/uErros.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// The message of the EErro that acao throws; fails the test when there is none.
template <typename F> std::string ErroDe(F&& acao) {
    try {
        acao();
    } catch (const EErro& e) {
        return e.what();
    }
    ADD_FAILURE() << "nenhum erro";
    return {};
}

class TSemPrivilegioArquivos {
public:
    TSemPrivilegioArquivos() {
        if (syscall(SYS_capget, &cabecalho_, salvo_) != 0) {
            return;
        }
        __user_cap_data_struct reduzido[2] = {salvo_[0], salvo_[1]};
        reduzido[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        ativo_ = syscall(SYS_capset, &cabecalho_, reduzido) == 0;
    }
    ~TSemPrivilegioArquivos() {
        if (ativo_) {
            syscall(SYS_capset, &cabecalho_, salvo_);
        }
    }
    TSemPrivilegioArquivos(const TSemPrivilegioArquivos&) = delete;
    TSemPrivilegioArquivos& operator=(const TSemPrivilegioArquivos&) = delete;

private:
    __user_cap_header_struct cabecalho_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct salvo_[2]{};
    bool ativo_ = false;
};

// Whether the path may be opened with these flags by this thread now: tests
// check that the refusal they build is real before they rely on it.
inline bool PodeAbrir(const std::string& caminho, int flags) {
    const int fd = ::open(caminho.c_str(), flags | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
    return fd >= 0;
}

// A folder removed with everything in it, whatever permissions a test left.
class TPastaTemporaria {
public:
    TPastaTemporaria() : pasta_(QDir::tempPath() + QStringLiteral("/quiravel-teste-XXXXXX")) {}
    ~TPastaTemporaria() {
        std::error_code erro;
        namespace fs = std::filesystem;
        fs::permissions(Caminho(), fs::perms::owner_all, fs::perm_options::add, erro);
        for (auto it = fs::recursive_directory_iterator(Caminho(), erro);
             it != fs::recursive_directory_iterator(); it.increment(erro)) {
            if (it->is_directory(erro) && !it->is_symlink(erro)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, erro);
            }
        }
    }

    std::string Caminho() const { return pasta_.path().toStdString(); }
    std::string Caminho(const std::string& nome) const { return Caminho() + "/" + nome; }

    // Names in the folder, sorted.
    std::vector<std::string> Nomes() const {
        std::vector<std::string> nomes;
        for (const auto& entrada : std::filesystem::directory_iterator(Caminho())) {
            nomes.push_back(entrada.path().filename().string());
        }
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

private:
    QTemporaryDir pasta_;
};

inline void GravarBytes(const std::string& caminho, const std::string& bytes) {
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string LerBytes(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

inline bool Existe(const std::string& caminho) {
    struct stat info {};
    return ::lstat(caminho.c_str(), &info) == 0;
}

// Every entry under the folder with all that a write could change in it:
// inode, owner, group, mode, and a link's target or a file's bytes (for a
// file above 64 KiB, its size and the time it last changed). Two equal
// pictures mean nothing there was touched.
inline std::vector<std::string> Retrato(const TPastaTemporaria& pasta) {
    namespace fs = std::filesystem;
    std::vector<std::string> entradas;
    for (const auto& entrada : fs::recursive_directory_iterator(pasta.Caminho())) {
        struct stat info {};
        ::lstat(entrada.path().c_str(), &info);
        std::string texto = entrada.path().string() + " " + std::to_string(info.st_ino) + " " +
                            std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + " " +
                            std::to_string(info.st_mode);
        if (S_ISLNK(info.st_mode)) {
            texto += " -> " + fs::read_symlink(entrada.path()).string();
        } else if (S_ISREG(info.st_mode) && info.st_size <= 65536) {
            texto += " = " + LerBytes(entrada.path().string());
        } else if (S_ISREG(info.st_mode)) {
            // A large file by its size and the time of its last change.
            texto += " = " + std::to_string(info.st_size) + " bytes de " +
                     std::to_string(info.st_mtim.tv_sec) + "." +
                     std::to_string(info.st_mtim.tv_nsec);
        }
        entradas.push_back(texto);
    }
    std::sort(entradas.begin(), entradas.end());
    return entradas;
}

// A file of that size that takes no room on disk: its bytes read as zeros.
inline void GravarEsparso(const std::string& caminho, off_t tamanho) {
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << caminho;
    EXPECT_EQ(::ftruncate(fd, tamanho), 0) << caminho;
    ::close(fd);
}

// Gives a file or folder a mode while it lives, and puts the old one back
// also when an ASSERT leaves the test early.
class TModoTemporario {
public:
    TModoTemporario(std::string caminho, mode_t modo) : caminho_(std::move(caminho)) {
        struct stat info {};
        ::stat(caminho_.c_str(), &info);
        anterior_ = info.st_mode & 07777;
        EXPECT_EQ(::chmod(caminho_.c_str(), modo), 0) << caminho_;
    }
    ~TModoTemporario() { ::chmod(caminho_.c_str(), anterior_); }
    TModoTemporario(const TModoTemporario&) = delete;
    TModoTemporario& operator=(const TModoTemporario&) = delete;

private:
    std::string caminho_;
    mode_t anterior_ = 0;
};

// Whether permission bits bind this thread now (under TSemPrivilegioArquivos
// as root, or as an ordinary user): a file with mode 0000 cannot be read.
inline bool PermissoesValem() {
    TPastaTemporaria pasta;
    const std::string sonda = pasta.Caminho("sonda");
    GravarBytes(sonda, "x");
    ::chmod(sonda.c_str(), 0);
    return !PodeAbrir(sonda, O_RDONLY);
}
