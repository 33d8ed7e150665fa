#pragma once
// Where a file that the program keeps beside its settings may be opened for
// writing: the rules of quiravel.ini (uArquivoIni.h), for any file that lives
// under them, such as the register of issued notes.
//
// On POSIX systems: the path itself when it is a regular file or names
// nothing yet, or the regular file its symbolic links lead to when every link
// on the way belongs to that file's owner; a folder, a pipe, a device, a link
// planted by someone else, a link that leads nowhere or round in a circle are
// refused. On Windows: the path itself, a folder refused. A file that exists
// may be read-only for every user, the administrator included (see
// uArquivoIni.h): it may then be read, never written.

#include "platform/core/uRecursos.h"

#include <string>

struct TDestinoArquivo {
    // The file to open: the path given, or the regular file its links lead to.
    std::string Caminho;
    bool Existe = false;
    bool SomenteLeitura = false;
    // Refused: the reason (one of uArquivoIni's sMotivo…), or nullptr when
    // the system gave none that the user can act on. Meaningful when Recusado.
    bool Recusado = false;
    const TRecursoTexto* Motivo = nullptr;
};

TDestinoArquivo DestinoArquivo(const std::string& caminho);

// Why the system refused a step on a file (errno on POSIX systems, the last
// error on Windows), when the user can do something about it: one of
// uArquivoIni's sMotivo…; nullptr otherwise.
const TRecursoTexto* MotivoErroSistema(int codigo);

// Makes an empty file where there is none (never over one, nor through a
// link), with the mode the process gives its new files, as a new settings
// file gets. When it cannot, Motivo says why, if the system said something
// the user can act on (sMotivoPastaSemPermissao when the folder refuses new
// files).
struct TCriacaoArquivo {
    bool Criado = false;
    const TRecursoTexto* Motivo = nullptr;
};
TCriacaoArquivo CriarArquivoVazio(const std::string& caminho);
