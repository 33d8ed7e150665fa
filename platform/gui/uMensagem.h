#pragma once
// The plain message box: one text and an OK button, modal, on the active window.

#include <functional>
#include <string>

void MostrarMensagem(const std::string& texto);

// Tests replace the box by a recorder; an empty function restores the box.
// Answers the one it replaces.
using TExibidorMensagem = std::function<void(const std::string&)>;
TExibidorMensagem DefinirExibidorMensagem(TExibidorMensagem exibidor);

// A question with the buttons Yes and No, modal on the active window, No the
// default; true when the user answers Yes.
bool Confirmar(const std::string& texto);

// A question with two buttons of the caller's own texts, modal on the active
// window: `ficar` is the default button and the answer to Escape, so that a
// reflex key never takes the step; true when the user picks `prosseguir`.
// Answered by the same test hook as Confirmar.
bool Confirmar(const std::string& texto, const std::string& prosseguir, const std::string& ficar);

// Tests replace the question by an answer of their own; an empty function
// restores the box. Answers the one it replaces.
using TConfirmador = std::function<bool(const std::string&)>;
TConfirmador DefinirConfirmador(TConfirmador confirmador);
