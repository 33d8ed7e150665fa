/*
 * Creates the register of issued notes and records printed jobs in it, with a pending store to
 * fall back on when the register fails. Both recording functions first try to send what that store
 * holds, since older jobs must enter the register before newer ones. Its path is worked out from
 * the settings path on each call. RegistrarImpresso gathers the texts of its steps and shows them
 * together at the end.
 */
#include "app/principal/uRegistroPrograma.h"

#include "app/config/uConfig.h"
#include "app/janela/uRelatoJanela.h"
#include "platform/core/uRelogio.h"
#include "platform/gui/uMensagem.h"
#include "registro/uFabricaRegistroSqlite.h"
#include "registro/uPendentes.h"
#include "registro/uRegistroSqlite.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Built on first use and returned by reference, so DefinirFabricaRegistro replaces the very
// function that NovoRegistroPrograma calls.
TFabricaRegistro& Fabrica() {
    static TFabricaRegistro fabrica;
    return fabrica;
}

} // namespace

std::unique_ptr<TRegistro> NovoRegistroPrograma() {
    // The register's waits for another copy keep the windows painting and
    // say what the program waits for.
    static const bool relatoEspera = (DefinirRelatoEsperaRegistro(RelatoEsperaDaJanela()), true);
    (void)relatoEspera;
    if (Fabrica()) {
        return Fabrica()();
    }
    return NovoRegistroSqlite(CaminhoRegistro(CaminhoConfig()));
}

TFabricaRegistro DefinirFabricaRegistro(TFabricaRegistro fabrica) {
    return std::exchange(Fabrica(), std::move(fabrica));
}

void RegistrarImpresso(TRegistro& registro, const TTrabalhoImpresso& trabalho) {
    if (trabalho.Notas.empty()) {
        return;
    }
    // A copy, so that the key and the moment filled in below are the same for Registrar and
    // Guardar, whichever takes the job.
    TTrabalhoImpresso impresso = trabalho;
    if (impresso.Chave.empty()) {
        impresso.Chave = NovaChaveTrabalho();
    }
    if (!impresso.ImpressoEm) {
        impresso.ImpressoEm = Agora();
    }
    const int notas = static_cast<int>(impresso.Notas.size());
    TPendentes pendentes(CaminhoPendentes(CaminhoConfig()));
    std::vector<std::string> avisos;
    auto avisar = [&](const std::string& texto) {
        if (!texto.empty()) {
            avisos.push_back(texto);
        }
    };
    // The jobs kept earlier go first; while some still wait, this one waits
    // after them.
    const TEnvioPendentes envio = pendentes.Enviar(registro);
    std::optional<ERegistro> falha;
    // While older jobs wait, Registrar is skipped and their error stands as this job's, which
    // leads to Guardar below.
    if (envio.Restantes > 0 && envio.Erro) {
        falha.emplace(*envio.Erro);
    } else {
        avisar(TextoEnvioPendentes(envio, pendentes.Caminho()));
        try {
            registro.Registrar(impresso);
        } catch (const ERegistro& erro) {
            falha.emplace(erro);
        }
    }
    if (falha) {
        try {
            const TEnvioPendentes guardado = pendentes.Guardar(impresso);
            avisar(TextoEnvioPendentes(guardado, pendentes.Caminho()));
            avisar(TextoGuardado(*falha, notas, pendentes.Caminho()));
            // Restantes includes this job's notes: with 3 notes here and 5 waiting, 2 are older
            // and the wait is mentioned; with 3 waiting, it is not.
            if (guardado.Restantes > notas) {
                avisar(TextoEsperando(guardado.Restantes, pendentes.Caminho()));
            }
        } catch (const EErro& erro) {
            // Not kept: better recorded after its turn than not at all.
            try {
                registro.Registrar(impresso);
                avisar(TextoEnvioPendentes(envio, pendentes.Caminho()));
            } catch (const ERegistro&) {
                // Both reasons are told: the register's first error and why the job could not be
                // kept.
                avisar(TextoNaoGuardado(*falha, notas, erro.what()));
            }
        }
    }
    std::string mensagem;
    for (const std::string& aviso : avisos) {
        mensagem += (mensagem.empty() ? "" : "\n\n") + aviso;
    }
    if (!mensagem.empty()) {
        MostrarMensagem(mensagem);
    }
}

void RegistrarPendentes(TRegistro& registro) {
    TPendentes pendentes(CaminhoPendentes(CaminhoConfig()));
    const std::string texto = TextoEnvioPendentes(pendentes.Enviar(registro), pendentes.Caminho());
    if (!texto.empty()) {
        MostrarMensagem(texto);
    }
}
