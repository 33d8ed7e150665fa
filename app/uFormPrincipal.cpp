#include "uFormPrincipal.h"

#include "ui_uFormPrincipal.h"

#include "uAplicacao.h"
#include "uCentralizar.h"
#include "uErros.h"
#include "uRegional.h"
#include "uTela.h"
#include "uVersao.h"

#include <QCloseEvent>
#include <QKeyEvent>

// The pictures are compiled into this library, which the linker would
// otherwise leave out of the program.
static void IniciarFiguras() { Q_INIT_RESOURCE(figuras); }

namespace {

constexpr int AlturaFonte = 13; // character height of the window's font, in pixels

} // namespace

TformPrincipal::TformPrincipal(QWidget* pai)
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TformPrincipal>()) {
    IniciarFiguras();
    ui_->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/figuras/quiravel.png")));
    setSizeGripEnabled(false);

    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(AlturaFonte);
    setFont(fonte);
    QFont fonteProp = fonte;
    fonteProp.setBold(true);
    ui_->lblProp->setFont(fonteProp);

    // The memo takes the colour of a button face, as a read-only box should.
    QPalette memo = ui_->mmoValorExtenso->palette();
    memo.setColor(QPalette::Base, memo.color(QPalette::Button));
    ui_->mmoValorExtenso->setPalette(memo);

    ui_->btnImprimir->DefinirGlifo(QImage(QStringLiteral(":/figuras/imprimir.bmp")));
    ui_->btnSair->DefinirGlifo(QImage(QStringLiteral(":/figuras/sair.bmp")));

    connect(ui_->btnImprimir, &QPushButton::clicked, this, [this] { Protegido([this] { btnImprimirClick(); }); });
    connect(ui_->btnSair, &QPushButton::clicked, this, [this] { Protegido([this] { btnSairClick(); }); });

    DefinirFormPrincipal(this);
    // A failure while creating is shown, and the window still comes up.
    Protegido([this] { FormCreate(); });
}

TformPrincipal::~TformPrincipal() = default;

void TformPrincipal::FormCreate() {
    DefinirFormatoDataCurta("dd/mm/yyyy");
    TVersaoArquivo versao;
    VersaoPrograma(versao);
    setWindowTitle(QString::fromStdString(TituloAplicacao() + " " + VersaoTexto(versao, true)));
}

void TformPrincipal::FormShow() { CentralizarForm(*this); }

void TformPrincipal::FormClose() {}

void TformPrincipal::btnSairClick() { close(); }

void TformPrincipal::btnImprimirClick() {}

void TformPrincipal::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!exibido_) {
        exibido_ = true;
        Protegido([this] { FormShow(); });
        ui_->edtNumero->setFocus(Qt::OtherFocusReason);
    }
}

void TformPrincipal::closeEvent(QCloseEvent* evento) {
    // A failed save is reported, and the window closes all the same: a window
    // that could never be closed would be a trap.
    Protegido([this] { FormClose(); });
    QDialog::closeEvent(evento);
}

void TformPrincipal::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept(); // no key is bound to Sair
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TformPrincipal::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    EmpilharNasBordas();
}

// Keeps the banner and its rule on the top edge and the promotional line, the
// button panel and the two rules on the bottom edge, stacked in that order,
// whatever client height the window gets.
void TformPrincipal::EmpilharNasBordas() {
    const int largura = width();
    int topo = 0;
    for (QWidget* w : {static_cast<QWidget*>(ui_->Image1), static_cast<QWidget*>(ui_->Bevel3)}) {
        w->setGeometry(0, topo, largura, w->height());
        topo += w->height();
    }
    int base = height();
    for (QWidget* w : {static_cast<QWidget*>(ui_->lblProp), static_cast<QWidget*>(ui_->Panel1),
                       static_cast<QWidget*>(ui_->Bevel2), static_cast<QWidget*>(ui_->Bevel1)}) {
        base -= w->height();
        w->setGeometry(0, base, largura, w->height());
    }
}
