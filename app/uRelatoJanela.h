#pragma once
// The window's side of a print command: the command's warnings in the message
// box, its waits under the busy cursor.

#include "printing/uImpressao.h"
#include "printing/uServidorImpressao.h"

TRelatoImpressao RelatoDaJanela();

// A print job's options with the window's relato.
TOpcoesTrabalho OpcoesDaJanela();
