/*
 * Answers where windows may be placed and watches for the moment a window's frame changes. Work
 * areas are looked up afresh at each call, from a window's screen or the screen nearest a point,
 * while frame metrics and version are read once. Callers reach all this through one shared object,
 * which a replacement can stand in for. The watch works apart from it, as an event filter that
 * queues its checks.
 */
#include "platform/gui/uTela.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace {

// The QPointer turns null when the window is destroyed, so a later query finds no main window
// instead of a dangling pointer.
QPointer<QWidget>& FormPrincipal() {
    static QPointer<QWidget> form;
    return form;
}

std::optional<TRetangulo> AreaDaTela(const QScreen* tela) {
    if (tela == nullptr) {
        return std::nullopt;
    }
    return DeQRect(tela->availableGeometry());
}

// The screen nearest to a point: the one holding it, else the one whose
// geometry lies closest.
const QScreen* TelaPerto(const QPoint& ponto) {
    const QScreen* melhor = nullptr;
    long long menor = 0;
    for (const QScreen* tela : QGuiApplication::screens()) {
        const QRect g = tela->geometry();
        // Each distance is 0 inside the screen's span. For a screen 1920 wide at x = 0, right() is
        // 1919, so a point at x = 2000 gives dx = 81.
        const long long dx = ponto.x() < g.left()    ? g.left() - ponto.x()
                             : ponto.x() > g.right() ? ponto.x() - g.right()
                                                     : 0;
        const long long dy = ponto.y() < g.top()      ? g.top() - ponto.y()
                             : ponto.y() > g.bottom() ? ponto.y() - g.bottom()
                                                      : 0;
        const long long d = dx * dx + dy * dy;
        // The strict comparison keeps the earlier screen in the list when two are equally near.
        if (melhor == nullptr || d < menor) {
            melhor = tela;
            menor = d;
        }
    }
    return melhor;
}

std::optional<TRetangulo> AreaDoForm(const QWidget* form) {
    if (form == nullptr) {
        return std::nullopt;
    }
    // Until the native window exists, the screen is judged from the widget's position.
    if (form->windowHandle() != nullptr) {
        return AreaDaTela(form->screen());
    }
    return AreaDaTela(TelaPerto(form->pos()));
}

class TSistemaReal final : public TSistemaTela {
public:
    TSistemaReal() : metricas_(MetricasMolduraDoSistema()), versao_(VersaoPrincipalDoSistema()) {}

    TMetricasMoldura MetricasMoldura() const override { return metricas_; }
    int VersaoPrincipal() const override { return versao_; }

    std::optional<TRetangulo> AreaDoFormAtivo() const override {
        return AreaDoForm(QApplication::activeWindow());
    }
    std::optional<TRetangulo> AreaDoFormPrincipal() const override {
        return AreaDoForm(FormPrincipal().data());
    }
    std::optional<TRetangulo> AreaPertoDoCursor() const override {
        if (QGuiApplication::screens().isEmpty()) {
            return std::nullopt;
        }
        return AreaDaTela(TelaPerto(QCursor::pos()));
    }
    TRetangulo AreaPrimaria() const override {
        if (const auto area = AreaDaTela(QGuiApplication::primaryScreen())) {
            return *area;
        }
        // Without a primary screen the answer is an empty rectangle, all zeros.
        return {};
    }

private:
    TMetricasMoldura metricas_;
    int versao_;
};

// Hears the window system's events for one window; a child of the window, so
// it goes with it.
class TVigiaMoldura final : public QObject, public QAbstractNativeEventFilter {
public:
    TVigiaMoldura(QWidget& form, std::function<bool()> aoMudar)
        : QObject(&form), form_(form), aoMudar_(std::move(aoMudar)) {
        // Needs a living application object. Qt removes the filter by itself when this object is
        // destroyed.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        // While a check is queued, further events add none, so a burst of them leads to one call
        // of aoMudar_.
        if (!feito_ && !pendente_ && MudouMoldura(form_, tipo, mensagem)) {
            // Qt reads the new frame from this event only after the filters:
            // the check waits for it in the queue.
            pendente_ = true;
            QMetaObject::invokeMethod(
                this, [this] { Conferir(); }, Qt::QueuedConnection);
        }
        // False lets the event go on to Qt, which still has to handle it.
        return false;
    }

private:
    void Conferir() {
        // Cleared before the call, so an event arriving while aoMudar_ runs can queue another
        // check.
        pendente_ = false;
        if (!feito_ && aoMudar_()) {
            feito_ = true;
            deleteLater();
        }
    }

    QWidget& form_;
    std::function<bool()> aoMudar_;
    bool pendente_ = false;
    bool feito_ = false;
};

const TSistemaTela*& SistemaInstalado() {
    static const TSistemaTela* sistema = nullptr;
    return sistema;
}

} // namespace

const TSistemaTela& SistemaTela() {
    // Read once, at first use during start-up, and kept for the whole run.
    static const TSistemaReal real;
    // The installed object is not owned: it must outlive its use here, or be replaced by nullptr
    // first.
    const TSistemaTela* instalado = SistemaInstalado();
    return instalado != nullptr ? *instalado : real;
}

void DefinirSistemaTela(const TSistemaTela* sistema) {
    SistemaInstalado() = sistema;
}

void DefinirFormPrincipal(QWidget* form) {
    FormPrincipal() = form;
}

void VigiarMoldura(QWidget& form, std::function<bool()> aoMudar) {
    new TVigiaMoldura(form, std::move(aoMudar));
}
