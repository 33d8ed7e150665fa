#include "uVersao.h"
