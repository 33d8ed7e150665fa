#include "uFormPrincipal.h"
