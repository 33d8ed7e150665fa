#pragma once
// The running executable: its full path, its folder and the application title,
// which is its file name without folder and extension, letter case kept.
// The path is Qt's once the QCoreApplication exists; before it, on Linux, the
// kernel's (/proc/self/exe), and an empty one elsewhere.

#include <string>

std::string CaminhoExecutavel();
std::string PastaExecutavel();
std::string TituloAplicacao();
