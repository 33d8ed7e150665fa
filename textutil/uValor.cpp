#include "uValor.h"
