#include "platform/gui/uTratadorErros.h"

#include "platform/gui/uMensagem.h"

#include <new>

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

void TratarErro(std::exception_ptr erro) {
    if (!erro) {
        return;
    }
    try {
        std::rethrow_exception(erro);
    } catch (const EAbortar&) {
        // Silent by design.
    } catch (const std::bad_alloc&) {
        MostrarMensagem(sSemMemoria.Texto());
    } catch (const std::exception& e) {
        MostrarMensagem(e.what());
    } catch (...) {
        MostrarMensagem(sErroDesconhecido.Texto());
    }
}
