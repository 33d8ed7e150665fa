#include "platform/core/uCaminho.h"

#include <cerrno>
#include <cstdio>

// The bytes as they are: that is what a POSIX system's calls take.
std::filesystem::path CaminhoSistema(std::string_view caminho) {
    return std::filesystem::path(std::string(caminho));
}

std::string CaminhoUtf8(const std::filesystem::path& caminho) {
    return caminho.native();
}

int RenomearArquivo(const std::string& de, const std::string& para) {
    return std::rename(de.c_str(), para.c_str()) == 0 ? 0 : errno;
}
