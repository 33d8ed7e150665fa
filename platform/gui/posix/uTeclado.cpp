#include "platform/gui/uTeclado.h"

// X11 and Wayland hand Qt composed letters whole, through the input method.
void PrepararTeclado() {}
