#pragma once
// A lock on a small file of its own beside another, by which copies of the
// program that use that other file know of each other: each copy that has it
// open holds the lock shared; one that must be alone with it (to replace it
// whole) takes it exclusively, which succeeds only while no other copy holds
// it. The lock is the system's (flock on POSIX systems, LockFileEx on
// Windows): it belongs to the open file, so two objects in one process
// exclude each other as two processes do, and a process that ends, however
// it ends, lets it go.
//
// Nothing waits: a lock another copy holds is answered at once as not had.
// The lock file is made when missing (never through a link), with the mode
// the process gives its new files, and never removed.

#include <string>

class TTravaArquivo {
public:
    enum class TModo { Compartilhada, Exclusiva };

    TTravaArquivo(const std::string& caminho, TModo modo);
    ~TTravaArquivo();
    TTravaArquivo(const TTravaArquivo&) = delete;
    TTravaArquivo& operator=(const TTravaArquivo&) = delete;

    // Whether the lock is held.
    bool Obtida() const { return obtida_; }
    // Whether the lock file could be opened (or made): when not, nothing is
    // known of the other copies; ErroSistema says why.
    bool Aberta() const { return aberta_; }
    int ErroSistema() const { return erro_; }

private:
    bool aberta_ = false;
    bool obtida_ = false;
    int erro_ = 0;
    void* sistema_ = nullptr; // the open file: a descriptor or a HANDLE
};
