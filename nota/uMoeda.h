#pragma once
// The names of the currency in which amounts are written out: the note's, the
// carnê's and the receipts' amount in words.

#include "platform/core/uRecursos.h"

// The currency's names (module "umoeda"); no catalogue translates them.
TTabelaRecursos& RecursosMoeda();
inline constexpr TRecursoTexto sMoedaSingular{RecursosMoeda, "smoedasingular"};
inline constexpr TRecursoTexto sMoedaPlural{RecursosMoeda, "smoedaplural"};
