/*
 * Keeps the date being edited in partes_ and treats the line edit's own text as a picture of it:
 * handlers change the parts, then MostrarTexto writes text, selection and red mark afresh. Changes
 * that are to be reported run inside Mudar, which emits dataAlterada when the date differs. Typed
 * digits wait in the parts until Confirmar runs, on Enter, on loss of focus or before the calendar
 * opens. Pastes, cuts and drops go the other way: QLineEdit edits its text and TextoEditadoPorFora
 * reads it back into the parts.
 */
#include "app/controles/uSeletorData.h"

#include "platform/core/uRegional.h"
#include "platform/core/uRelogio.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include <algorithm>

// The table is built on the first call, so a static object in another source file can use it
// whatever the order of initialisation.
TTabelaRecursos& RecursosSeletorData() {
    static TTabelaRecursos tabela("useletordata", {
                                                      {"sdatainvalida", "Invalid date"},
                                                  });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosSeletorData);

// Width of the drop-down button drawn at the right end of the picker.
constexpr int LarguraBotao = 14;

} // namespace

// The order of the parts and the separator follow the system's short date
// format as it stands when the window is built (Brazil's, where the system
// sets none).
TSeletorData::TSeletorData(QWidget* pai)
    : QLineEdit(pai), partes_(LocalDoSistema().dateFormat(QLocale::ShortFormat)) {
    // The drop-down button is painted, not an action: an action's icon area
    // would leave too little room for a whole date in the picker's width.
    setTextMargins(0, 0, LarguraBotao, 0);
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // over the drop-down button.
    setMouseTracking(true);
    connect(this, &QLineEdit::textEdited, this, &TSeletorData::TextoEditadoPorFora);
    MostrarTexto();
}

// Compares the date before and after, so a change that ends at the same value emits nothing, while
// going from a date to none counts as one.
template <typename TMudanca> void TSeletorData::Mudar(TMudanca mudanca) {
    const std::optional<QDate> antes = partes_.Data();
    mudanca();
    if (partes_.Data() != antes) {
        emit dataAlterada();
    }
}

void TSeletorData::DefinirData(std::optional<QDate> data) {
    Mudar([&] { partes_.DefinirData(data); });
    MostrarTexto();
}

void TSeletorData::MostrarTexto() {
    atualizando_ = true;
    // During a focus event hasFocus() already gives the new state, so the same call shows the
    // parts on the way in and the resting text on the way out.
    if (hasFocus()) {
        setText(partes_.TextoEmEdicao());
        const int parte = partes_.ParteAtual();
        setSelection(partes_.InicioDaParte(parte), partes_.LarguraDaParte(parte));
        Marcar(partes_.Marcada(true));
    } else {
        setText(partes_.TextoSemEdicao());
        setCursorPosition(0);
        Marcar(partes_.Marcada(false));
    }
    atualizando_ = false;
}

void TSeletorData::Marcar(bool invalida) {
    if (invalida == marcada_) {
        return;
    }
    marcada_ = invalida;
    // Only the text's colour is the picker's own: the rest follows the window.
    QPalette cores;
    if (invalida) {
        cores.setColor(QPalette::Text, QColor(255, 0, 0));
    }
    setPalette(cores);
    setToolTip(invalida ? sDataInvalidaDica.TextoQt() : QString());
}

void TSeletorData::IrParaParte(int indice) {
    partes_.IrParaParte(indice);
    MostrarTexto();
}

void TSeletorData::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    // The keypad flag is dropped so that Alt+Down also matches when the arrow key carries it.
    const Qt::KeyboardModifiers mods = evento->modifiers() & ~Qt::KeypadModifier;
    if ((tecla == Qt::Key_Down && mods == Qt::AltModifier) || tecla == Qt::Key_F4) {
        AbrirCalendario();
        return;
    }
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        if (evento->matches(QKeySequence::Copy) || evento->matches(QKeySequence::SelectAll)) {
            QLineEdit::keyPressEvent(evento);
        } else if (evento->matches(QKeySequence::Paste) || evento->matches(QKeySequence::Cut)) {
            QLineEdit::keyPressEvent(evento); // arrives at TextoEditadoPorFora
        } else {
            // Other shortcuts are left unhandled here, so the parent widgets get them.
            evento->ignore();
        }
        return;
    }
    switch (tecla) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        Mudar([&] { partes_.Passo(tecla == Qt::Key_Up ? +1 : -1, Hoje()); });
        MostrarTexto();
        return;
    case Qt::Key_Left:
        // On part 0 this asks for -1: the index goes to partes_ unchecked, as does the one past
        // the last part below.
        IrParaParte(partes_.ParteAtual() - 1);
        return;
    case Qt::Key_Right:
        IrParaParte(partes_.ParteAtual() + 1);
        return;
    case Qt::Key_Home:
        IrParaParte(0);
        return;
    case Qt::Key_End:
        IrParaParte(2);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Clearing, like typing a digit, runs outside Mudar, so a half-edited date emits no
        // dataAlterada.
        partes_.LimparParte();
        MostrarTexto();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Mudar([&] { partes_.Confirmar(); });
        MostrarTexto();
        evento->ignore(); // Enter belongs to the window's default button
        return;
    default:
        break;
    }
    const QString texto = evento->text();
    if (texto.size() == 1) {
        switch (partes_.Caractere(texto.at(0))) {
        case TDataEmPartes::TCaractere::Aceito:
            MostrarTexto();
            return;
        case TDataEmPartes::TCaractere::Recusado:
            // The event stays accepted, so a refused character does not travel on to the window.
            return;
        case TDataEmPartes::TCaractere::Outro:
            break;
        }
    }
    evento->ignore(); // Tab, Escape and the rest go to the window
}

void TSeletorData::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    partes_.Iniciar();
    MostrarTexto();
}

void TSeletorData::focusOutEvent(QFocusEvent* evento) {
    // Confirmar comes before the base handler because that one can emit editingFinished, whose
    // slots then find the typed date already taken.
    Mudar([&] { partes_.Confirmar(); });
    QLineEdit::focusOutEvent(evento);
    MostrarTexto();
}

QRect TSeletorData::AreaDoBotao() const {
    // A picker 100 wide and 24 high gives x 84, y 2, 14 wide and 20 high, two pixels clear of the
    // edges. Painting, cursor and clicks share this rectangle.
    return {width() - LarguraBotao - 2, 2, LarguraBotao, height() - 4};
}

void TSeletorData::paintEvent(QPaintEvent* evento) {
    QLineEdit::paintEvent(evento);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The arrow takes the text's colour, so it turns red together with an invalid date.
    p.setBrush(isEnabled() ? palette().color(QPalette::Text)
                           : palette().color(QPalette::Disabled, QPalette::Text));
    const QPointF centro = QRectF(AreaDoBotao()).center();
    const QPointF pontas[3] = {centro + QPointF(-4.0, -2.0), centro + QPointF(4.0, -2.0),
                               centro + QPointF(0.0, 2.5)};
    p.drawPolygon(pontas, 3);
}

void TSeletorData::mouseMoveEvent(QMouseEvent* evento) {
    QLineEdit::mouseMoveEvent(evento);
    setCursor(AreaDoBotao().contains(evento->position().toPoint()) ? Qt::ArrowCursor
                                                                   : Qt::IBeamCursor);
}

void TSeletorData::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton &&
        AreaDoBotao().contains(evento->position().toPoint())) {
        if (!hasFocus()) {
            setFocus(Qt::MouseFocusReason);
        }
        AbrirCalendario();
        return;
    }
    QLineEdit::mousePressEvent(evento);
}

void TSeletorData::mouseReleaseEvent(QMouseEvent* evento) {
    QLineEdit::mouseReleaseEvent(evento);
    // A selection made by dragging is kept, so that it can be copied; going to a part would
    // replace it.
    if (!hasFocus() || hasSelectedText()) {
        return;
    }
    // The part under the click becomes the current one. The parts typed so
    // far stay; they are taken when the focus leaves or Enter is pressed, as
    // with the arrow keys.
    IrParaParte(partes_.ParteNaPosicao(cursorPosition()));
}

void TSeletorData::inputMethodEvent(QInputMethodEvent* evento) {
    // Composed text arrives as key presses would.
    for (const QChar c : evento->commitString()) {
        // Key 0 matches no case of the switch in keyPressEvent, so only the character counts. The
        // base handler is not called, as it would insert the text into the edit behind the parts.
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        keyPressEvent(&tecla);
    }
    evento->accept();
}

void TSeletorData::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->globalPos());
}

void TSeletorData::TextoEditadoPorFora(const QString& texto) {
    // A paste, a cut or a drop: read whatever date the text holds.
    if (atualizando_) {
        return;
    }
    Mudar([&] { partes_.LerTexto(texto); });
    MostrarTexto();
}

void TSeletorData::AbrirCalendario() {
    // The typed parts are taken first, so the calendar opens on the date just typed.
    Mudar([&] { partes_.Confirmar(); });
    if (calendario_ == nullptr) {
        calendario_ = new QCalendarWidget(this);
        calendario_->setWindowFlags(Qt::Popup);
        calendario_->setMinimumDate(TDataEmPartes::DataMinima());
        calendario_->setMaximumDate(TDataEmPartes::DataMaxima());
        calendario_->setLocale(LocalDoSistema());
        calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // One choice can arrive through both signals; the second time the date is the same and
        // Mudar emits nothing. The date is set before the focus returns, so focusInEvent starts
        // editing from the new one.
        auto escolher = [this](QDate data) {
            calendario_->hide();
            DefinirData(data);
            setFocus(Qt::PopupFocusReason);
        };
        connect(calendario_, &QCalendarWidget::clicked, this, escolher);
        connect(calendario_, &QCalendarWidget::activated, this, escolher);
    }
    const QDate inicial = partes_.Data().value_or(Hoje());
    calendario_->setSelectedDate(inicial);
    // The calendar is kept between openings, so the page is set too: the user may have browsed
    // away from a date that is still selected.
    calendario_->setCurrentPage(inicial.year(), inicial.month());
    // The size has to be settled before the show, as the placing below uses it.
    calendario_->adjustSize();
    QPoint posicao = mapToGlobal(QPoint(0, height()));
    if (const QScreen* tela = screen()) {
        const QRect area = tela->availableGeometry();
        // With a screen from 0 to 1919 and a calendar 300 wide, a picker at x 1800 puts it at
        // 1619.
        posicao.setX(std::clamp(posicao.x(), area.left(), area.right() - calendario_->width()));
        if (posicao.y() + calendario_->height() > area.bottom()) {
            // With no room below, the calendar goes above the picker: a top at 1000 and a height
            // of 200 give 800.
            posicao.setY(mapToGlobal(QPoint(0, 0)).y() - calendario_->height());
        }
    }
    calendario_->move(posicao);
    calendario_->show();
    calendario_->setFocus(Qt::PopupFocusReason);
}
