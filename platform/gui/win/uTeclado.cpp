#include "platform/gui/uTeclado.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <windows.h>

namespace {

// Wine hands a letter composed with a dead key (´ then e: é) as the press of a
// key with no name, VK_NONAME, followed by its character, and never releases
// that key: the release comes as the letter key's own. Qt's Windows key mapper
// keeps every pressed key until its release, and takes a press of a key it
// still holds for the key repeating, with the text it had the first time:
// every later composed letter then came out as the first one ("CONCEIÇÉO").
// Releasing the nameless key right after each press keeps the mapper's record
// of it to that press. Windows itself reports these letters on the letter
// key, which this leaves alone.
class TSoltarTeclaSemNome final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        const auto* msg = static_cast<const MSG*>(mensagem);
        if (tipo == "windows_generic_MSG" && msg->message == WM_KEYDOWN &&
            msg->wParam == VK_NONAME) {
            // Queued after the press; the mapper takes the press's character
            // from the queue first, whatever its place.
            constexpr LPARAM soltura = LPARAM{1} << 30 | LPARAM{1} << 31;
            PostMessageW(msg->hwnd, WM_KEYUP, VK_NONAME, msg->lParam | soltura);
        }
        return false;
    }
};

} // namespace

void PrepararTeclado() {
    static TSoltarTeclaSemNome filtro;
    QCoreApplication::instance()->installNativeEventFilter(&filtro);
}
