/*
 * Turns a caught exception into the text meant for the user and shows it when there is one. The
 * exception is rethrown inside a try block so that the catch clauses can sort it by type; a null
 * pointer gives no text.
 */
#include "platform/gui/uTratadorErros.h"

#include "platform/gui/uMensagem.h"

#include <new>
#include <optional>

// The default error handler's own texts.
TTabelaRecursos& RecursosErros() {
    static TTabelaRecursos tabela("uerros", {
                                                {"sememoria", "Out of memory."},
                                                {"serrodesconhecido", "Unknown error."},
                                            });
    return tabela;
}

namespace {
const TRegistroRecursos registro(RecursosErros);
} // namespace

std::optional<std::string> TextoDoErro(std::exception_ptr erro) {
    if (!erro) {
        return std::nullopt;
    }
    // The order matters: std::bad_alloc derives from std::exception, and caught after it would
    // show its what() instead of the table's text.
    try {
        std::rethrow_exception(erro);
    } catch (const EAbortar&) {
        return std::nullopt; // silent by design
    } catch (const std::bad_alloc&) {
        return sSemMemoria.Texto();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return sErroDesconhecido.Texto();
    }
}

void TratarErro(std::exception_ptr erro) {
    if (const std::optional<std::string> texto = TextoDoErro(erro)) {
        MostrarMensagem(*texto);
    }
}
