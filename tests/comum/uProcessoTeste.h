#pragma once
// What the tests that run part of a case in another process (fork) share: the
// child, killed and waited for if the test ends first, and a pipe whose ends
// close with it, for the two processes to take turns.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

// A child process, killed and waited for if the test ends first.
struct TFilho {
    pid_t Pid = -1;
    ~TFilho() {
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
    }
    int Esperar() {
        int status = 0;
        ::waitpid(Pid, &status, 0);
        Pid = -1;
        return status;
    }
};

// A pipe whose two ends close with it.
struct TCano {
    int Fd[2] = {-1, -1};
    TCano() { EXPECT_EQ(::pipe(Fd), 0); }
    ~TCano() {
        for (const int fd : Fd) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    void Escrever() const { EXPECT_EQ(::write(Fd[1], "x", 1), 1); }
    // Waits for a byte; false when the other end closed first.
    bool Ler() const {
        char c = 0;
        return ::read(Fd[0], &c, 1) == 1;
    }
};
