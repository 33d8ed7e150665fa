#include "platform/gui/uEncerramento.h"

#include <QCoreApplication>

void TerminarAnimacoes() {
    // A pass delivers what was posted before it began. An animation's stop
    // goes through two queued calls, one per level (the timer of the thread's
    // animations, then the shared timer under it): a few passes leave none
    // waiting.
    for (int passo = 0; passo < 4; ++passo) {
        QCoreApplication::sendPostedEvents();
    }
}
