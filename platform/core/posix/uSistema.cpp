/*
 * Answers a constant false: this POSIX side makes no check.
 */
#include "platform/core/uSistema.h"

bool SobWine() {
    return false;
}
