/*
 * Holds the process-wide wait, its report and the between-rows hook behind one mutex. The setters
 * swap in a new value and return the former one, so that a caller can put it back; the readers
 * return copies.
 */
#include "registro/uEsperaRegistro.h"

#include <mutex>
#include <utility>

namespace {

std::mutex guardaGanchos;
std::chrono::milliseconds esperaRegistro{5000};
TRelatoEsperaRegistro relatoEspera;
TEntreLinhas entreLinhas;

} // namespace

namespace RegistroSqlite {

std::chrono::milliseconds Espera() {
    const std::lock_guard trava(guardaGanchos);
    return esperaRegistro;
}

TRelatoEsperaRegistro RelatoEspera() {
    const std::lock_guard trava(guardaGanchos);
    return relatoEspera;
}

void EntreLinhas(int linhas) {
    TEntreLinhas gancho;
    {
        // Copied under the lock but called after it: a hook that sets or reads one of these values
        // would otherwise deadlock, as std::mutex is not recursive.
        const std::lock_guard trava(guardaGanchos);
        gancho = entreLinhas;
    }
    if (gancho) {
        gancho(linhas);
    }
}

} // namespace RegistroSqlite

std::chrono::milliseconds DefinirEsperaRegistro(std::chrono::milliseconds espera) {
    const std::lock_guard trava(guardaGanchos);
    return std::exchange(esperaRegistro, espera);
}

TRelatoEsperaRegistro DefinirRelatoEsperaRegistro(TRelatoEsperaRegistro relato) {
    const std::lock_guard trava(guardaGanchos);
    return std::exchange(relatoEspera, std::move(relato));
}

TEntreLinhas DefinirEntreLinhas(TEntreLinhas gancho) {
    const std::lock_guard trava(guardaGanchos);
    return std::exchange(entreLinhas, std::move(gancho));
}
