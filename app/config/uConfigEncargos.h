#pragma once
// The shop's late charges, kept in section "Encargos" of the settings file
// (registro/uEncargos.h: keys Multa and JurosAoMes, a decimal comma, blank or
// absent is zero). Every note a print job prints takes the terms the file
// holds when it prints; section "Config" and the carnê's are not touched.

#include "platform/core/uRecursos.h"
#include "registro/uEncargos.h"

#include <string>

// The two keys' texts as the file holds them; empty when absent.
struct TTextosEncargos {
    std::string Multa;
    std::string JurosAoMes;

    bool operator==(const TTextosEncargos&) const = default;
};

// The texts of the two keys; a missing file or key is an empty text, and
// nothing is created. Throws EErro, naming the file, when it exists but
// cannot be read.
TTextosEncargos LerTextosEncargos(const std::string& caminhoIni);

// The terms in force: the two keys read by LerMulta and LerJurosAoMes. Throws
// EErro, naming the file, when it exists but cannot be read, and when a key
// holds a text those refuse (sEncargoRecusado: the file, the key and the
// reason), so that no note prints with terms other than the shop's (the
// print commands then print without terms, and say why).
TEncargos CarregarEncargos(const std::string& caminhoIni);

// Writes the two keys as TextoEncargo writes them ("2,00"), in one rewrite of
// the file: both or none, other keys and sections as they were. Nothing is
// written, and no file is created, when the file already holds those texts,
// or holds neither key and the terms are none. Throws EErro, naming the file
// and the step that failed.
void SalvarEncargos(const std::string& caminhoIni, const TEncargos& encargos);

// Why the file's terms cannot be used (module "uconfigencargos"): "%1" the
// file, "%2" the key, "%3" the reason (LerMulta's or LerJurosAoMes's).
TTabelaRecursos& RecursosConfigEncargos();
inline constexpr TRecursoTexto sEncargoRecusado{RecursosConfigEncargos, "sencargorecusado"};
// Said after why the terms cannot be used, as the job prints without them.
inline constexpr TRecursoTexto sImprimeSemEncargos{RecursosConfigEncargos, "simprimesemencargos"};
