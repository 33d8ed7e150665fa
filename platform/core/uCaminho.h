#pragma once
// The one way by which a file's path reaches the system.
//
// The program keeps every path as UTF-8 text (std::string) or as a QString.
// A UTF-8 std::string handed to std::filesystem::path, fopen, a stream or a
// narrow ("...A") Windows call is read in the ANSI code page on Windows, so
// every letter outside ASCII (most Brazilian users' folders and names) would
// name another file. Every path therefore goes to the system through this
// module, or through Qt (QFile, QDir, QSaveFile...), which speaks the
// system's own encoding: on Windows the wide (UTF-16) calls, elsewhere the
// bytes as they are.

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

// The system's path for a UTF-8 path, and back.
std::filesystem::path CaminhoSistema(std::string_view caminho);
std::string CaminhoUtf8(const std::filesystem::path& caminho);

// The path of the file named `nome` in the folder of `caminho` (the file
// name of `caminho` replaced).
std::string CaminhoAoLado(const std::string& caminho, const std::string& nome);

// True when both paths name the same file that exists.
bool MesmoArquivo(const std::string& a, const std::string& b);

// Puts the file `de` in the place of `para`, replacing what is there, in one
// step. Answers 0, or the system's error code (errno on POSIX systems, the
// last error on Windows), which MotivoErroSistema (uDestinoArquivo.h) reads.
int RenomearArquivo(const std::string& de, const std::string& para);

// A file name made of a text (a document's name, say): every character that
// some system's file names cannot hold (control characters, / \ : * ? " < >
// |) becomes "-", runs of blanks become one space, the ends lose their blanks
// and dots, and a name longer than the folders of every system allow is cut
// (whole characters, the suffix kept). An empty result is "-".
QString NomeArquivo(const QString& texto, const QString& sufixo = QString());
