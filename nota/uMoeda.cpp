/*
 * Holds the default currency names in a table built on first call, so other files' start-up code
 * can ask for it.
 */
#include "nota/uMoeda.h"

TTabelaRecursos& RecursosMoeda() {
    static TTabelaRecursos tabela("umoeda", {
                                                {"smoedasingular", "Real"},
                                                {"smoedaplural", "Reais"},
                                            });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosMoeda);

} // namespace
