#pragma once
// The plain message box: one text and an OK button, modal, on the active window.

#include <functional>
#include <string>

void MostrarMensagem(const std::string& texto);

// Tests replace the box by a recorder; an empty function restores the box.
// Answers the one it replaces.
using TExibidorMensagem = std::function<void(const std::string&)>;
TExibidorMensagem DefinirExibidorMensagem(TExibidorMensagem exibidor);
