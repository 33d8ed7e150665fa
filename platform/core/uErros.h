#pragma once
// The program's two exceptions: an error with a message for the user, and the
// silent abort that ends a command without a word. The window shows the first
// and passes the second over (uTratadorErros).

#include <exception>
#include <stdexcept>

// An error with a message meant for the user (UTF-8).
class EErro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ends the running command silently (a cancelled dialog, say).
class EAbortar : public std::exception {
public:
    const char* what() const noexcept override { return "Operação cancelada"; }
};

[[noreturn]] void Abortar();
