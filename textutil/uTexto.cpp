#include "uTexto.h"
