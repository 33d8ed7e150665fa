#pragma once
// The default error handler. Handlers of the window run inside Protegido(): an
// error is shown in the plain message box and never crosses Qt's event loop;
// the silent abort ends a command without a word.

#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

// Shows the error in the plain message box; passes the silent abort over.
void TratarErro(std::exception_ptr erro);

// The text that TratarErro shows for the error; none for the silent abort.
std::optional<std::string> TextoDoErro(std::exception_ptr erro);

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
