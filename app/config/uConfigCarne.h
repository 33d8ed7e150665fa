#pragma once
// The Carnê dialog's last choices, kept in section "Carne" of the settings
// file. The section is written only when the dialog is used, so a user who
// never opens it finds the file as before; section "Config" is not touched.

#include "nota/uCarne.h"

#include <string>

// The choices read from the file; a missing file, section or key, or a value
// out of range, gives that choice's default. The words match without regard
// to letter case ("quinzenal" is Quinzenal), as the names do. Throws EErro,
// naming the file, when it exists but cannot be read.
TOpcoesCarne CarregarOpcoesCarne(const std::string& caminhoIni);

// Writes the four keys with the settings file's rules, in one rewrite of the
// file: all of them or none. Throws EErro, naming the file and the step that
// failed.
void SalvarOpcoesCarne(const std::string& caminhoIni, const TOpcoesCarne& opcoes);
