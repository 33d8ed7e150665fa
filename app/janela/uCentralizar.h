#pragma once
// Places a window in the middle of the work area of the monitor the user is
// working on. The window's outer rectangle (client area plus frame and caption)
// is centred and clipped to the work area; from Windows 10 on the invisible
// sizing frame at the left, right and bottom is left out of the centring.
//
// Where the system reports the frame only once the window is mapped (window
// managers on X11), the centring places the client area; once the frame is
// known, the window is moved if the frame does not lie in the work area.

#include "platform/gui/uTela.h"

#include <QSize>

#include <functional>

class QWidget;

// What the centring reads from and sets on a form.
class TFormCentralizavel {
public:
    virtual ~TFormCentralizavel() = default;
    virtual int LarguraCliente() const = 0;
    virtual int AlturaCliente() const = 0;
    virtual bool TemBorda() const = 0;
    virtual bool Exibindo() const = 0;
    virtual bool PosicaoComoProjetada() const = 0;
    virtual void FixarPosicaoComoProjetada() = 0;
    virtual void DefinirEsquerda(int esquerda) = 0;
    virtual void DefinirTopo(int topo) = 0;
    virtual void DefinirLarguraCliente(int largura) = 0;
    virtual void DefinirAlturaCliente(int altura) = 0;
};

void CentralizarForm(QWidget& form);
void CentralizarForm(TFormCentralizavel& form, const TSistemaTela& sistema);

TRetangulo AreaDeTrabalho(const TSistemaTela& sistema);
TRetangulo RetanguloDoForm(const TFormCentralizavel& form, const TSistemaTela& sistema);
void AplicarRetanguloForm(TFormCentralizavel& form, const TRetangulo& ret,
                          const TSistemaTela& sistema);
void LimitarAAreaDeTrabalho(TRetangulo& ret, const TSistemaTela& sistema);
TRetangulo CentralizarRet(const TRetangulo& area, const TRetangulo& ret);
TRetangulo IntersecaoRet(const TRetangulo& a, const TRetangulo& b);
TRetangulo CentralizarRetDentro(const TRetangulo& area, const TRetangulo& ret);

// The room the work area leaves the form's client area: the area less the
// frame and caption that the centring adds around the client.
QSize EspacoDoCliente(const TFormCentralizavel& form, const TSistemaTela& sistema);
QSize EspacoDoCliente(QWidget& form);

// The client size of a window designed at `projetado` in a room of `espaco`:
// the designed size where it fits; else as much as the room holds of the
// designed size and of the scroll bars it then needs (`barra`: the width of a
// vertical bar, the height of a horizontal one), so that the form inside can
// be scrolled whole.
QSize ClienteQueCabe(QSize projetado, QSize espaco, int barra);

// Where a window's outer frame goes for the whole of it to lie in the work
// area, moved as little as that takes; a frame that already lies in it comes
// back as it is. A frame wider or taller than the area keeps its left or top
// edge on the area's, so the caption and its buttons stay on screen.
TRetangulo MolduraDentroDaArea(const TRetangulo& area, const TRetangulo& moldura);

// Once the frame of a shown window is known (it differs from the client
// area), moves the window if that frame does not lie in the work area, and
// says true; false while the frame is not known yet. With caber, the window
// gets, in the same step, the client size that caber answers for the room the
// work area leaves inside that frame; a window of fixed size keeps it fixed.
bool ManterMolduraNaAreaDeTrabalho(QWidget& form, const TSistemaTela& sistema,
                                   const std::function<QSize(QSize)>& caber = {});
