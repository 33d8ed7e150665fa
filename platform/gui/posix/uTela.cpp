#include "platform/gui/uTela.h"

#include <QByteArray>
#include <QWidget>

#include <xcb/xcb.h>

TMetricasMoldura MetricasMolduraDoSistema() {
    // Window managers draw the frame outside the area Qt places, and they
    // report its size only once a window is mapped: the window is placed by
    // its client area, so no frame is added or taken off.
    return {};
}

int VersaoPrincipalDoSistema() {
    return 0;
}

bool MudouMoldura(const QWidget& form, const QByteArray& tipo, void* mensagem) {
    // Only X11 tells of frames; other window systems' events go by.
    if (tipo != "xcb_generic_event_t") {
        return false;
    }
    const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
    if ((evento->response_type & 0x7F) != XCB_CONFIGURE_NOTIFY) {
        return false;
    }
    const auto* config = static_cast<const xcb_configure_notify_event_t*>(mensagem);
    return form.internalWinId() != 0 && config->window == form.internalWinId();
}
