/*
 * Gives commands that wait their window-side callbacks: messages, the busy cursor and a countdown
 * notice. RelatoEsperaDaJanela returns two callbacks that share one TEsperaJanela: each call to
 * Aguardar is one step of the wait, which sets the cursor, updates the notice and runs a short
 * event loop, and Fim undoes the cursor and the notice. Override cursors stack in Qt, so each one
 * set needs its own restore, and Fim has to follow the last Aguardar.
 */
#include "app/janela/uRelatoJanela.h"

#include "platform/core/uErros.h"
#include "platform/gui/uMensagem.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

TTabelaRecursos& RecursosRelatoJanela() {
    static TTabelaRecursos tabela(
        "urelatojanela",
        {
            {"sesperaregistro",
             "Waiting for the register of notes, in use by another copy of the program…"},
            {"sesperarestam", "%1 s left"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosRelatoJanela);

// The notice of one wait: a panel over the middle of the active window,
// painted with it (a window of its own could be shown unpainted, or take the
// keyboard); a small window of its own when no window of the program is
// active.
class TAvisoEspera : public QFrame {
public:
    // With an active window the notice is a plain child, owned by that window and deleted with it.
    // Without one the parent is null, and the flags make it a top-level tool tip that takes no
    // focus.
    explicit TAvisoEspera(std::chrono::milliseconds limite)
        : QFrame(QApplication::activeWindow(),
                 QApplication::activeWindow() != nullptr
                     ? Qt::WindowFlags()
                     : Qt::WindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus)) {
        setObjectName(QStringLiteral("avisoEsperaRegistro"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Window);
        auto* texto = new QLabel(sEsperaRegistro.TextoQt(), this);
        texto->setObjectName(QStringLiteral("lblEspera"));
        texto->setWordWrap(true);
        barra_ = new QProgressBar(this);
        barra_->setObjectName(QStringLiteral("barEspera"));
        barra_->setRange(0, static_cast<int>(limite.count()));
        barra_->setTextVisible(true);
        auto* leiaute = new QVBoxLayout(this);
        leiaute->setContentsMargins(16, 12, 16, 12);
        leiaute->addWidget(texto);
        leiaute->addWidget(barra_);
    }

    void Mostrar(std::chrono::milliseconds passado) {
        const auto limite = barra_->maximum();
        const int decorrido = std::min(static_cast<int>(passado.count()), limite);
        barra_->setValue(decorrido);
        // Rounded up to whole seconds: with a bound of 5000 ms and 1200 ms gone, (3800 + 999) /
        // 1000 shows 4, and 0 appears only once the bound is reached.
        const int restam = (limite - decorrido + 999) / 1000;
        barra_->setFormat(sEsperaRestam.TextoQt().arg(restam));
        if (!isVisible()) {
            // As wide as its text on one line, within the window it covers.
            const QRect sobre =
                parentWidget() != nullptr ? parentWidget()->rect() : screen()->availableGeometry();
            const int largura = std::min(
                fontMetrics().horizontalAdvance(sEsperaRegistro.TextoQt()) + 48, sobre.width());
            resize(largura,
                   heightForWidth(largura) > 0 ? heightForWidth(largura) : sizeHint().height());
            QRect lugar(QPoint(), size());
            lugar.moveCenter(sobre.center());
            move(lugar.topLeft());
            show();
            raise();
        }
    }

private:
    QProgressBar* barra_;
};

// The wait going on in this program (one at a time: the window's thread).
struct TEsperaJanela {
    bool Ocupado = false; // under the busy cursor
    // Becomes null by itself if the window that owns the notice is destroyed during the wait; the
    // next step then builds a new one, and Fim does not delete it twice.
    QPointer<TAvisoEspera> Aviso;
};

} // namespace

TRelatoImpressao RelatoDaJanela() {
    return {
        .Avisar = [](const QString& texto) { MostrarMensagem(texto.toStdString()); },
        .Ocupado =
            [](bool esperando) {
                if (esperando) {
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                } else {
                    QApplication::restoreOverrideCursor();
                }
            },
    };
}

TOpcoesTrabalho OpcoesDaJanela() {
    TOpcoesTrabalho opcoes;
    opcoes.Relato = RelatoDaJanela();
    return opcoes;
}

std::optional<TImpressaoFeita> SeImpresso(const std::function<TImpressaoFeita()>& imprimir) {
    try {
        return imprimir();
    } catch (const EAbortar&) {
        return std::nullopt;
    }
}

TRelatoEsperaRegistro RelatoEsperaDaJanela(std::chrono::milliseconds aviso) {
    auto espera = std::make_shared<TEsperaJanela>();
    TRelatoEsperaRegistro relato;
    relato.Aguardar = [espera, aviso](std::chrono::milliseconds passado,
                                      std::chrono::milliseconds limite,
                                      std::chrono::milliseconds passo) {
        // Only the first step sets the cursor: setting it at each one would pile up more override
        // cursors than the single restore in Fim takes away.
        if (!espera->Ocupado) {
            espera->Ocupado = true;
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        if (passado >= aviso) {
            if (!espera->Aviso) {
                espera->Aviso = new TAvisoEspera(limite);
            }
            espera->Aviso->Mostrar(passado);
        }
        // Blocks for one step while events are still handled; the timer ends the loop after
        // `passo`. User input stays queued, so a click cannot start another command in the middle
        // of the wait.
        QEventLoop laco;
        QTimer::singleShot(passo, &laco, &QEventLoop::quit);
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    };
    relato.Fim = [espera] {
        if (espera->Ocupado) {
            espera->Ocupado = false;
            QApplication::restoreOverrideCursor();
        }
        // Deleting clears the QPointer, so the same callbacks can serve another wait. If the wait
        // ended before `aviso`, the pointer is null and the delete does nothing.
        delete espera->Aviso.data();
    };
    return relato;
}
