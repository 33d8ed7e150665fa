#pragma once
// The files the register writes where the user chose (a backup, an export):
// made whole in a new file beside their place, then put in it in one step,
// so a failure leaves what was there as it was and nothing beside it. The
// place follows the settings file's rules (platform/core/uDestinoArquivo.h):
// a link is followed only to a regular file of its owner, and stays a link;
// a read-only file is not replaced.

#include "platform/core/uRecursos.h"

#include <QString>

#include <functional>
#include <string>

// Writes the file at `caminho`: `preencher` fills the new file (empty, made
// with the process's mode), whose path it is given, and throws ERegistro
// when it cannot. Any failure throws ERegistro with the step and `caminho`.
void GravarArquivo(const std::string& caminho, const TRecursoTexto& passo,
                   const std::function<void(const std::string& novo)>& preencher);

// A path beside `base` that names nothing: "<base>.<sufixo>", or with "-2",
// "-3"... after the suffix.
std::string NomeLivre(const std::string& base, const QString& sufixo);
