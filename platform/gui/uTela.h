#pragma once
// Screens, work areas and window-frame metrics, as the window centring needs
// them. Rectangles are Left, Top, Right, Bottom in screen pixels, with Right
// and Bottom just outside.

#include "platform/gui/uRetangulo.h"

#include <cstdint>
#include <functional>
#include <optional>

class QByteArray;
class QWidget;

struct TMetricasMoldura {
    int16_t MolduraX = 0;     // sizing frame at the left and at the right
    int16_t MolduraY = 0;     // sizing frame at the top and at the bottom
    int16_t AlturaTitulo = 0; // caption bar
};

// What the system says about frames, versions and work areas. The real one asks
// Windows or Qt; tests give their own.
class TSistemaTela {
public:
    virtual ~TSistemaTela() = default;
    virtual TMetricasMoldura MetricasMoldura() const = 0;
    // The major version the system reported to the program; 0 where it is not Windows.
    virtual int VersaoPrincipal() const = 0;
    virtual std::optional<TRetangulo> AreaDoFormAtivo() const = 0;
    virtual std::optional<TRetangulo> AreaDoFormPrincipal() const = 0;
    virtual std::optional<TRetangulo> AreaPertoDoCursor() const = 0;
    virtual TRetangulo AreaPrimaria() const = 0;
};

const TSistemaTela& SistemaTela();
// Tests install their own; nullptr restores the real one.
void DefinirSistemaTela(const TSistemaTela* sistema);

// The window the application treats as its main window.
void DefinirFormPrincipal(QWidget* form);

// Calls aoMudar after each event by which the window system may have given the
// window a new frame, once the events queued before it are handled, until it
// returns true. On X11 that is each ConfigureNotify of the window: window
// managers send one once they have framed a mapped window and after each move.
// Where the frame is known before the window is shown (Windows), it is never
// called. The watch ends with the window.
void VigiarMoldura(QWidget& form, std::function<bool()> aoMudar);

// What each system answers in its own file (posix/uTela.cpp, win/uTela.cpp);
// the real TSistemaTela and VigiarMoldura are built on them. The frame
// metrics and the major version as the system reports them (none and 0 where
// it is not Windows), and whether a native event of the window system, of the
// type Qt names, may have given the window a new frame.
TMetricasMoldura MetricasMolduraDoSistema();
int VersaoPrincipalDoSistema();
bool MudouMoldura(const QWidget& form, const QByteArray& tipo, void* mensagem);
