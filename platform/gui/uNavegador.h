#pragma once
// Opening a web address with the system's default handler (the browser).

#include <functional>
#include <string>

// Hands the address to the system and answers whether it was accepted; does not
// wait for the browser. Callers that show nothing on failure may ignore it.
bool AbrirEndereco(const std::string& endereco);

// Tests replace the system's opener by their own; an empty function restores it.
// Answers the one it replaces.
using TAbridorEndereco = std::function<bool(const std::string&)>;
TAbridorEndereco DefinirAbridorEndereco(TAbridorEndereco abridor);
