#include "uDocumentos.h"
