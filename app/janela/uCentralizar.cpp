#include "app/janela/uCentralizar.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

bool DesdeWindows10(const TSistemaTela& sistema) {
    return sistema.VersaoPrincipal() >= 10;
}

// A Qt top-level widget seen as a centrable form. Its position is the outer
// corner of the window, its size the client area.
class TFormQt final : public TFormCentralizavel {
public:
    explicit TFormQt(QWidget& w) : w_(w) {}
    int LarguraCliente() const override { return w_.width(); }
    int AlturaCliente() const override { return w_.height(); }
    bool TemBorda() const override { return !w_.windowFlags().testFlag(Qt::FramelessWindowHint); }
    bool Exibindo() const override { return w_.isVisible(); }
    bool PosicaoComoProjetada() const override { return w_.testAttribute(Qt::WA_Moved); }
    void FixarPosicaoComoProjetada() override { w_.setAttribute(Qt::WA_Moved); }
    void DefinirEsquerda(int esquerda) override { w_.move(esquerda, w_.pos().y()); }
    void DefinirTopo(int topo) override { w_.move(w_.pos().x(), topo); }
    void DefinirLarguraCliente(int largura) override { w_.resize(largura, w_.height()); }
    void DefinirAlturaCliente(int altura) override { w_.resize(w_.width(), altura); }

private:
    QWidget& w_;
};

// The new start of a span [inicio, fim) that must lie in [areaInicio, areaFim):
// pulled back from the far edge first, so that the near edge wins when the
// span is the longer.
int32_t InicioDentro(int32_t inicio, int32_t fim, int32_t areaInicio, int32_t areaFim) {
    if (fim > areaFim) {
        inicio -= fim - areaFim;
    }
    return std::max(inicio, areaInicio);
}

} // namespace

TRetangulo CentralizarRet(const TRetangulo& area, const TRetangulo& ret) {
    const int32_t w = ret.Right - ret.Left;
    const int32_t h = ret.Bottom - ret.Top;
    // Integer division truncates toward zero, also for negative sums.
    const int32_t left = (area.Left + area.Right - w) / 2;
    const int32_t top = (area.Top + area.Bottom - h) / 2;
    return {left, top, left + w, top + h};
}

TRetangulo IntersecaoRet(const TRetangulo& a, const TRetangulo& b) {
    // Not normalised: rectangles that do not overlap give Right < Left or Bottom < Top.
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

TRetangulo CentralizarRetDentro(const TRetangulo& area, const TRetangulo& ret) {
    return IntersecaoRet(area, CentralizarRet(area, ret));
}

TRetangulo MolduraDentroDaArea(const TRetangulo& area, const TRetangulo& moldura) {
    const int32_t left = InicioDentro(moldura.Left, moldura.Right, area.Left, area.Right);
    const int32_t top = InicioDentro(moldura.Top, moldura.Bottom, area.Top, area.Bottom);
    return {left, top, left + (moldura.Right - moldura.Left), top + (moldura.Bottom - moldura.Top)};
}

TRetangulo AreaDeTrabalho(const TSistemaTela& sistema) {
    if (auto area = sistema.AreaDoFormAtivo()) {
        return *area;
    }
    if (auto area = sistema.AreaDoFormPrincipal()) {
        return *area;
    }
    if (auto area = sistema.AreaPertoDoCursor()) {
        return *area;
    }
    return sistema.AreaPrimaria();
}

TRetangulo RetanguloDoForm(const TFormCentralizavel& form, const TSistemaTela& sistema) {
    const TMetricasMoldura m = sistema.MetricasMoldura();
    TRetangulo r{0, 0, form.LarguraCliente(), form.AlturaCliente()};
    if (form.TemBorda()) {
        r.Right += 2 * m.MolduraX;
        r.Bottom += 2 * m.MolduraY + m.AlturaTitulo;
    }
    if (DesdeWindows10(sistema)) {
        r.Left += m.MolduraX;
        r.Right -= m.MolduraX;
        r.Bottom -= m.MolduraY;
    }
    return r;
}

void LimitarAAreaDeTrabalho(TRetangulo& ret, const TSistemaTela& sistema) {
    ret = IntersecaoRet(AreaDeTrabalho(sistema), ret);
    if (DesdeWindows10(sistema)) {
        const TMetricasMoldura m = sistema.MetricasMoldura();
        ret.Left -= m.MolduraX;
        ret.Right += m.MolduraX;
        ret.Bottom += m.MolduraY;
    }
}

void AplicarRetanguloForm(TFormCentralizavel& form, const TRetangulo& ret,
                          const TSistemaTela& sistema) {
    TRetangulo r = ret;
    LimitarAAreaDeTrabalho(r, sistema);
    if (form.TemBorda()) {
        const TMetricasMoldura m = sistema.MetricasMoldura();
        r.Right -= 2 * m.MolduraX;
        r.Bottom -= 2 * m.MolduraY + m.AlturaTitulo;
    }
    form.DefinirEsquerda(r.Left);
    form.DefinirTopo(r.Top);
    form.DefinirLarguraCliente(r.Right - r.Left);
    form.DefinirAlturaCliente(r.Bottom - r.Top);
}

void CentralizarForm(TFormCentralizavel& form, const TSistemaTela& sistema) {
    if (!form.Exibindo() && !form.PosicaoComoProjetada()) {
        form.FixarPosicaoComoProjetada();
    }
    const TRetangulo b = RetanguloDoForm(form, sistema);
    const TRetangulo w = AreaDeTrabalho(sistema);
    const TRetangulo p = CentralizarRetDentro(w, b);
    AplicarRetanguloForm(form, p, sistema);
}

QSize EspacoDoCliente(const TFormCentralizavel& form, const TSistemaTela& sistema) {
    const TRetangulo area = AreaDeTrabalho(sistema);
    const TRetangulo moldura = RetanguloDoForm(form, sistema);
    const int larguraMoldura = moldura.Right - moldura.Left - form.LarguraCliente();
    const int alturaMoldura = moldura.Bottom - moldura.Top - form.AlturaCliente();
    return {area.Right - area.Left - larguraMoldura, area.Bottom - area.Top - alturaMoldura};
}

QSize EspacoDoCliente(QWidget& form) {
    const TFormQt alvo(form);
    return EspacoDoCliente(alvo, SistemaTela());
}

QSize ClienteQueCabe(QSize projetado, QSize espaco, int barra) {
    bool vertical = espaco.height() < projetado.height();
    const bool horizontal = espaco.width() < projetado.width() + (vertical ? barra : 0);
    if (horizontal && !vertical) {
        // The horizontal bar takes its height from the room for the form.
        vertical = espaco.height() < projetado.height() + barra;
    }
    const QSize desejado = projetado + QSize(vertical ? barra : 0, horizontal ? barra : 0);
    return desejado.boundedTo(espaco).expandedTo(QSize(1, 1));
}

void CentralizarForm(QWidget& form) {
    TFormQt alvo(form);
    CentralizarForm(alvo, SistemaTela());
}

bool ManterMolduraNaAreaDeTrabalho(QWidget& form, const TSistemaTela& sistema,
                                   const std::function<QSize(QSize)>& caber) {
    const QWindow* janela = form.windowHandle();
    if (janela == nullptr || !form.isVisible()) {
        return false;
    }
    // The window's own frame, read afresh: the widget's copy of it may be older.
    // A frame that does not hold the client is one the window manager is still
    // building.
    const TRetangulo moldura = DeQRect(janela->frameGeometry());
    const TRetangulo cliente = DeQRect(janela->geometry());
    if (moldura == cliente || IntersecaoRet(moldura, cliente) != cliente) {
        return false;
    }
    const TRetangulo area = AreaDeTrabalho(sistema);
    TRetangulo nova = moldura;
    QSize tamanho = form.size();
    if (caber) {
        // The frame around the client, one pixel more each way where a
        // fractional scale rounds the frame's pixels either way.
        QSize margens((moldura.Right - moldura.Left) - (cliente.Right - cliente.Left),
                      (moldura.Bottom - moldura.Top) - (cliente.Bottom - cliente.Top));
        const qreal escala = janela->devicePixelRatio();
        if (escala != std::floor(escala)) {
            margens += QSize(1, 1);
        }
        tamanho = caber(QSize(area.Right - area.Left, area.Bottom - area.Top) - margens);
        nova.Right = moldura.Left + tamanho.width() + margens.width();
        nova.Bottom = moldura.Top + tamanho.height() + margens.height();
    }
    const TRetangulo dentro = MolduraDentroDaArea(area, nova);
    const QRect lugar(form.geometry().topLeft() +
                          QPoint(dentro.Left - moldura.Left, dentro.Top - moldura.Top),
                      tamanho);
    if (lugar == form.geometry()) {
        return true;
    }
    // One request for the place and the size: apart, a window placed by its
    // frame could be resized at its frame's corner before it is moved.
    const bool fixa = form.minimumSize() == form.maximumSize();
    form.setMinimumSize(form.minimumSize().boundedTo(tamanho));
    form.setMaximumSize(form.maximumSize().expandedTo(tamanho));
    form.setGeometry(lugar);
    if (fixa) {
        form.setFixedSize(tamanho);
    }
    return true;
}
