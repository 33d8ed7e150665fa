/*
 * Loads and saves six texts of one ini section by looping over a single table, kChaves, which
 * pairs a key name with a pointer to the member that holds its text. A field added to the struct
 * is therefore kept only once it has a row there. The caller must hold on to what CarregarConfig
 * returned and pass it back to SalvarConfig, because the difference between the two copies decides
 * which keys are set.
 */
#include "app/config/uConfig.h"

#include "platform/core/uAplicacao.h"
#include "platform/core/uArquivoIni.h"

#include <array>

TTabelaRecursos& RecursosConfig() {
    // Built at the first call, so it is ready even if a static object elsewhere asks for it before
    // this file's own statics have run.
    static TTabelaRecursos tabela(
        "uconfig",
        {
            {"snaosalvos", "The changes to the creditor, the place of payment and the issuer "
                           "were not saved. Keep the window open to copy them or to fix the "
                           "file or its folder, or close it and lose them."},
            {"sfecharsemsalvar", "Close without saving"},
            {"smanteraberta", "Keep open"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosConfig);

constexpr const char* kSecao = "Config";

struct TChave {
    const char* Nome;
    std::string TCamposLembrados::*Campo;
};

// The order in which the keys are read, written and, in a new file, listed.
constexpr std::array<TChave, 6> kChaves{{
    {"Credor_Nome", &TCamposLembrados::CredorNome},
    {"Credor_CPF_CNPJ", &TCamposLembrados::CredorCpfCnpj},
    {"Praca", &TCamposLembrados::Praca},
    {"Emitente_Nome", &TCamposLembrados::EmitenteNome},
    {"Emitente_CPF_CNPJ", &TCamposLembrados::EmitenteCpfCnpj},
    {"Emitente_Endereco", &TCamposLembrados::EmitenteEndereco},
}};

} // namespace

std::string CaminhoConfig() {
    return PastaDados() + "/quiravel.ini";
}

TCamposLembrados CarregarConfig(const std::string& caminhoIni) {
    const TArquivoIni ini(caminhoIni);
    TCamposLembrados campos;
    for (const TChave& chave : kChaves) {
        campos.*chave.Campo = ini.LerTexto(kSecao, chave.Nome);
    }
    return campos;
}

void SalvarConfig(const std::string& caminhoIni, const TCamposLembrados& campos,
                  const TCamposLembrados& carregados) {
    // Compared before the file is opened, so an unchanged window can close even when the file is
    // unreadable.
    if (campos == carregados) {
        return;
    }
    TArquivoIni ini(caminhoIni);
    TArquivoIni::TValores valores;
    for (const TChave& chave : kChaves) {
        // If only Praca changed and the file has the other five keys, one pair is written; with a
        // new file all six are, blank ones included.
        if (campos.*chave.Campo != carregados.*chave.Campo || !ini.TemChave(kSecao, chave.Nome)) {
            valores.emplace_back(chave.Nome, campos.*chave.Campo);
        }
    }
    ini.EscreverTextos(kSecao, valores);
}

std::string PerguntaNaoSalvos(const std::string& erro) {
    return erro + ".\n\n" + sNaoSalvos.Texto();
}
