/*
 * Takes a flock on a file, created when missing, without waiting for another holder, and keeps it
 * until the object is destroyed.
 */
#include "platform/core/uTravaArquivo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

TTravaArquivo::TTravaArquivo(const std::string& caminho, TModo modo) {
    const int descritor =
        ::open(caminho.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (descritor < 0) {
        erro_ = errno;
        return;
    }
    aberta_ = true;
    sistema_ = reinterpret_cast<void*>(static_cast<intptr_t>(descritor));
    const int operacao = (modo == TModo::Exclusiva ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int resultado;
    // Only a signal's interruption (EINTR) is tried again.
    do {
        resultado = ::flock(descritor, operacao);
    } while (resultado != 0 && errno == EINTR);
    obtida_ = resultado == 0;
    // A lock held elsewhere gives EWOULDBLOCK, which is not recorded in erro_: obtida_ alone tells
    // it.
    if (!obtida_ && errno != EWOULDBLOCK) {
        erro_ = errno;
    }
}

TTravaArquivo::~TTravaArquivo() {
    if (aberta_) {
        // Closing the descriptor lets the lock go.
        ::close(static_cast<int>(reinterpret_cast<intptr_t>(sistema_)));
    }
}
