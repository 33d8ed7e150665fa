#include "uExtenso.h"
