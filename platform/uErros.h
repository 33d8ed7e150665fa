#pragma once
// Errors and the default error handler. Handlers of the window run inside
// Protegido(): an error is shown in the plain message box and never crosses
// Qt's event loop; the silent abort ends a command without a word.

#include "uRecursos.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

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

// Shows the error in the plain message box; passes the silent abort over.
void TratarErro(std::exception_ptr erro);

template <typename F> void Protegido(F&& acao) {
    try {
        std::forward<F>(acao)();
    } catch (...) {
        TratarErro(std::current_exception());
    }
}

// The handler's own messages (module "uerros"), shown for an exhausted memory
// and for an error that carries no message.
TTabelaRecursos& RecursosErros();
inline constexpr TRecursoTexto sSemMemoria{RecursosErros, "sememoria"};
inline constexpr TRecursoTexto sErroDesconhecido{RecursosErros, "serrodesconhecido"};
