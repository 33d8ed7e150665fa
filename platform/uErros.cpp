/*
 * Raises the silent abort and shows other caught exceptions as messages; a null pointer shows
 * nothing.
 */
#include "uErros.h"

#include "uMensagem.h"

#include <new>

void Abortar() {
    throw EAbortar();
}

void TratarErro(std::exception_ptr erro) {
    if (!erro) {
        return;
    }
    // EAbortar and std::bad_alloc derive from std::exception, so their clauses must come first.
    try {
        std::rethrow_exception(erro);
    } catch (const EAbortar&) {
        // Silent by design.
    } catch (const std::bad_alloc&) {
        MostrarMensagem("Memória insuficiente.");
    } catch (const std::exception& e) {
        MostrarMensagem(e.what());
    } catch (...) {
        MostrarMensagem("Erro desconhecido.");
    }
}
