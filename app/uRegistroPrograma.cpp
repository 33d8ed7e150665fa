/*
 * Chooses between the program's SQLite register and a substitute factory, and turns a failed
 * recording into a message.
 */
#include "app/uRegistroPrograma.h"

#include "app/uConfig.h"
#include "platform/gui/uMensagem.h"
#include "registro/uRegistroSqlite.h"

#include <utility>

namespace {

TFabricaRegistro& Fabrica() {
    static TFabricaRegistro fabrica;
    return fabrica;
}

} // namespace

std::unique_ptr<TRegistro> NovoRegistroPrograma() {
    // An empty std::function tests false, which selects the program's own register.
    if (Fabrica()) {
        return Fabrica()();
    }
    return std::make_unique<TRegistroSqlite>(CaminhoRegistro(CaminhoConfig()));
}

TFabricaRegistro DefinirFabricaRegistro(TFabricaRegistro fabrica) {
    return std::exchange(Fabrica(), std::move(fabrica));
}

void RegistrarImpresso(TRegistro& registro, const TTrabalhoImpresso& trabalho) {
    try {
        registro.Registrar(trabalho);
    } catch (const ERegistro& erro) {
        MostrarMensagem(TextoNaoRegistrado(erro, static_cast<int>(trabalho.Notas.size())));
    }
}
