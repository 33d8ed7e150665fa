#pragma once
// The running executable: its full path, its folder and the application title,
// which is its file name without folder and extension, letter case kept.

#include <string>

std::string CaminhoExecutavel();
std::string PastaExecutavel();
std::string TituloAplicacao();
