#pragma once
// The fixed file version an executable carries, and its dotted text.

#include "platform/core/uRecursoVersao.h"

#include <string>

// The file version of the executable at caminho; zeros when it carries none.
void VersaoArquivo(const std::string& caminho, TVersaoArquivo& versao);
// The file version of this program.
void VersaoPrograma(TVersaoArquivo& versao);
// "1.2.3", or "1.2.3.4" with the build number.
std::string VersaoTexto(const TVersaoArquivo& versao, bool comBuild);
