#pragma once
// The running executable: its full path, its folder and the application title,
// which is its file name without folder and extension, letter case kept.
// The path is Qt's once the QCoreApplication exists; before it, on Linux, the
// kernel's (/proc/self/exe), and an empty one elsewhere.

#include <string>

std::string CaminhoExecutavel();
std::string PastaExecutavel();
std::string TituloAplicacao();

// Where the program keeps its files (quiravel.ini and quiravel.db).
//
// A portable copy (the zip's exe, a copy in a folder of the user's own, a
// build folder) keeps them beside itself. An installed copy (the Debian
// package, the Windows installer) is told apart by a marker file its
// package puts beside the executable, MarcaInstalada: it keeps them in the
// user's own folder, PastaUsuario(), and never in the system folder it runs
// from, whoever runs it. Write access decides nothing: a portable copy in a
// read-only folder says so when it saves; an installed one never tries.
inline constexpr const char* MarcaInstalada = "quiravel.instalado";
bool CopiaInstalada();
// The user's own folder for the program's files: $XDG_CONFIG_HOME/quiravel
// (when set to an absolute path; else ~/.config/quiravel) on Linux,
// %APPDATA%\Quiravel on Windows.
std::string PastaUsuario();
// PastaUsuario() for an installed copy, made (for its user alone) when
// missing; PastaExecutavel() for a portable one.
std::string PastaDados();
