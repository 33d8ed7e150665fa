#include "registro/uFabricaRegistroSqlite.h"

#include "platform/core/uAplicacao.h"
#include "platform/core/uCaminho.h"

#include <QLibrary>
#include <QString>

#include <mutex>

namespace {

// The module's entry (registro/posix/uModuloRegistroSqlite.cpp).
using TNovoRegistroSqlite = TRegistro* (*)(const std::string& caminho);

// The entry of the module beside the executable, loaded the first time it
// is asked for and never unloaded (its registers and their code live on);
// null while it cannot be loaded.
TNovoRegistroSqlite Entrada() {
    static std::mutex guarda;
    static TNovoRegistroSqlite entrada = nullptr;
    const std::lock_guard trava(guarda);
    if (entrada == nullptr) {
        QLibrary modulo(
            QString::fromStdString(CaminhoAoLado(CaminhoExecutavel(), NomeModuloRegistroSqlite)));
        // Every symbol bound now: a module that does not match the
        // executable fails here, not in the middle of an operation.
        modulo.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        entrada =
            reinterpret_cast<TNovoRegistroSqlite>(modulo.resolve("QuiravelNovoRegistroSqlite"));
    }
    return entrada;
}

} // namespace

std::unique_ptr<TRegistro> NovoRegistroSqlite(const std::string& caminho) {
    const TNovoRegistroSqlite entrada = Entrada();
    if (entrada == nullptr) {
        throw ERegistro(MensagemRegistro(sErroAbrirRegistro, caminho, &sMotivoSemModulo));
    }
    return std::unique_ptr<TRegistro>(entrada(caminho));
}
