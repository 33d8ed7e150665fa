/*
 * Loads and saves the remembered fields in one section of an INI file beside the executable. Both
 * directions loop over one table that pairs a key with a struct member, so a field missing from
 * the table is neither read nor written.
 */
#include "app/uConfig.h"

#include "platform/core/uAplicacao.h"
#include "platform/core/uArquivoIni.h"

#include <array>

namespace {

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
    return PastaExecutavel() + "/quiravel.ini";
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
    // Returns before the file is opened, even if keys are missing from it.
    if (campos == carregados) {
        return;
    }
    TArquivoIni ini(caminhoIni);
    TArquivoIni::TValores valores;
    for (const TChave& chave : kChaves) {
        // With only Praca changed, a file holding all six keys gets that one written and its other
        // values stay; a file with none gets all six.
        if (campos.*chave.Campo != carregados.*chave.Campo || !ini.TemChave(kSecao, chave.Nome)) {
            valores.emplace_back(chave.Nome, campos.*chave.Campo);
        }
    }
    ini.EscreverTextos(kSecao, valores);
}
