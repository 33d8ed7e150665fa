#pragma once
// The remembered fields: the creditor, the place of payment and the issuer,
// kept between runs in section "Config" of quiravel.ini beside the executable.
// The window copies its six fields to and from TCamposLembrados; the fields'
// own rules (upper case, no masking on load) are the window's.

#include "platform/core/uRecursos.h"

#include <string>

struct TCamposLembrados {
    std::string CredorNome;       // edtCredor_Nome
    std::string CredorCpfCnpj;    // edtCredor_CPF_CNPJ
    std::string Praca;            // edtPraca_Pagto
    std::string EmitenteNome;     // edtEmitente_Nome
    std::string EmitenteCpfCnpj;  // edtEmitente_CPF_CNPJ
    std::string EmitenteEndereco; // edtEmitente_Endereco

    bool operator==(const TCamposLembrados&) const = default;
};

// quiravel.ini in the folder the program keeps its files in (PastaDados):
// beside a portable copy, in the user's own folder for an installed one.
std::string CaminhoConfig();

// Reads the six keys; a missing file or key is an empty text, and nothing is
// created. Throws EErro, naming the file, when it exists but cannot be read.
TCamposLembrados CarregarConfig(const std::string& caminhoIni);

// Keeps the fields that this window changed: those whose text differs from
// `carregados`, what the window showed once it had loaded them. The file is
// read again now and only those keys are set, so whatever another copy of the
// program saved meanwhile in the other keys stays; a key of the six that the
// file lacks is added with the field's text, in the order of the six. The file
// is rewritten once, with all of them or none. Nothing is written, and no file
// is created, when no field changed. Throws EErro, naming the file and the
// step that failed; the file then stays as it was.
void SalvarConfig(const std::string& caminhoIni, const TCamposLembrados& campos,
                  const TCamposLembrados& carregados);

// The question shown when the fields could not be kept at closing (module
// "uconfig"): the error's message, then sNaoSalvos, and the two answers.
TTabelaRecursos& RecursosConfig();
inline constexpr TRecursoTexto sNaoSalvos{RecursosConfig, "snaosalvos"};
inline constexpr TRecursoTexto sFecharSemSalvar{RecursosConfig, "sfecharsemsalvar"};
inline constexpr TRecursoTexto sManterAberta{RecursosConfig, "smanteraberta"};

// The whole question: what failed, and what the user may do about it.
std::string PerguntaNaoSalvos(const std::string& erro);
