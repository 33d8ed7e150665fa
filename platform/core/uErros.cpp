/*
 * Throws EAbortar to leave the running command; control never returns.
 */
#include "platform/core/uErros.h"

void Abortar() {
    throw EAbortar();
}
