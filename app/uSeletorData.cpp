/*
 * Edits a date as three digit strings kept apart from the date itself. Key presses, clicks and
 * pastes change the parts, and the shown text is then rebuilt from them, so the line edit's own
 * text is output rather than state. Confirmar reads the parts back into data_, and MudarData is
 * the one place that assigns data_ and announces a change. Code that changes the parts or the date
 * must redraw with MostrarTexto afterwards. While no typing is pending, the parts mirror data_ or
 * hold the rejected input, so confirming again changes nothing.
 */
#include "app/uSeletorData.h"

#include "platform/core/uRegional.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

// Width of the drop-down button drawn at the right end of the picker.
constexpr int LarguraBotao = 14;

} // namespace

TSeletorData::TSeletorData(QWidget* pai) : QLineEdit(pai) {
    // Order of the parts and the separator from the system's short date format,
    // as it stands when the window is built (Brazil's, where the system sets none).
    const QString formato = LocalDoSistema().dateFormat(QLocale::ShortFormat);
    std::array<TParte, 3> ordem{};
    int n = 0;
    QChar anterior;
    for (const QChar c : formato) {
        const QChar l = c.toLower();
        if (l == anterior) {
            // A run of the same letter counts as one part: "dd/MM/yyyy" gives day, month and year
            // with n ending at 3, not eight entries.
            continue;
        }
        if ((l == u'd' || l == u'm' || l == u'y') && n < 3) {
            ordem[static_cast<size_t>(n++)] =
                l == u'd' ? TParte::Dia : (l == u'm' ? TParte::Mes : TParte::Ano);
        } else if (!c.isLetter() && n == 1) {
            // Only what stands between the first and second parts sets the separator; where
            // several signs stand there, the last one wins.
            separador_ = c;
        }
        anterior = l;
    }
    // A format that lacks a part or repeats one leaves the default day, month, year order, since
    // the rest of the class needs each part exactly once.
    if (n == 3 && ordem[0] != ordem[1] && ordem[1] != ordem[2] && ordem[0] != ordem[2]) {
        ordem_ = ordem;
    }

    // The drop-down button is painted, not an action: an action's icon area
    // would leave too little room for a whole date in the picker's width.
    setTextMargins(0, 0, LarguraBotao, 0);
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change over the drop-down button.
    setMouseTracking(true);
    connect(this, &QLineEdit::textEdited, this, &TSeletorData::TextoEditadoPorFora);
    MostrarTexto();
}

// With the base at 1900, 41 gives 1941 and stays, while 40 gives 1940, falls before SeculoDe and
// becomes 2040; 26 becomes 2026 and 0 becomes 2000.
int TSeletorData::AnoDeDoisDigitos(int ano) {
    const int base = SeculoDe / 100 * 100; // 1900
    const int resultado = base + ano;
    return resultado < SeculoDe ? resultado + 100 : resultado;
}

// Sets the date from code or from the calendar, dropping whatever was being typed and any invalid
// state. A date out of range is brought to the nearest limit; nullopt empties the picker.
void TSeletorData::DefinirData(std::optional<QDate> data) {
    if (data) {
        data = std::clamp(*data, DataMinima(), DataMaxima());
    }
    invalida_ = false;
    MudarData(data);
    CarregarPartes();
    MostrarTexto();
}

// Emits dataAlterada only when the value differs, so callers may set the same date repeatedly
// without waking the listeners. data_ is assigned first, so a listener already reads the new date.
void TSeletorData::MudarData(std::optional<QDate> data) {
    if (data == data_) {
        return;
    }
    data_ = data;
    emit dataAlterada();
}

// Zero-padded to the full width of each part: 5 March 2026 in day-first order gives "05/03/2026".
QString TSeletorData::TextoDaData(const QDate& data) const {
    QStringList partes;
    for (const TParte p : ordem_) {
        const int valor = p == TParte::Dia   ? data.day()
                          : p == TParte::Mes ? data.month()
                                             : data.year();
        partes << QStringLiteral("%1").arg(valor, Largura(p), 10, QLatin1Char('0'));
    }
    return partes.join(separador_);
}

// Splits the formatted date at the separator, which leaves the digits already in display order and
// padded. Without a date all three parts end empty. The next digit then replaces the current part
// instead of extending it.
void TSeletorData::CarregarPartes() {
    for (size_t i = 0; i < 3; ++i) {
        partes_[i].clear();
    }
    if (data_) {
        const QStringList texto = TextoDaData(*data_).split(separador_);
        for (size_t i = 0; i < 3 && i < static_cast<size_t>(texto.size()); ++i) {
            partes_[i] = texto.at(static_cast<qsizetype>(i));
        }
    }
    digitouNaParte_ = false;
}

// Each part is filled with "_" to its full width, so a lone "2" shows as "2_".
// SelecionarParteAtual and the click handling work out positions from these fixed widths.
QString TSeletorData::TextoEmEdicao() const {
    QStringList texto;
    for (size_t i = 0; i < 3; ++i) {
        const int largura = Largura(ordem_[i]);
        texto << partes_[i].leftJustified(largura, QLatin1Char('_'), true);
    }
    return texto.join(separador_);
}

void TSeletorData::MostrarTexto() {
    atualizando_ = true;
    if (hasFocus()) {
        setText(TextoEmEdicao());
        // setText drops the selection, so the current part has to be selected again after each
        // redraw.
        SelecionarParteAtual();
        // While it is being corrected, the mark goes as soon as the parts make
        // a date; a date being typed anew is not marked before it is taken.
        QDate data;
        Marcar(invalida_ && LerPartes(data) == TLeitura::Invalida);
    } else {
        setText(invalida_ ? TextoEmEdicao()
                          : (data_ ? TextoDaData(*data_) : QStringLiteral("NULL")));
        // Keeps the start of the text in view should it be wider than the field.
        setCursorPosition(0);
        Marcar(invalida_);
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
    setToolTip(invalida ? QStringLiteral("Data inválida") : QString());
}

// In day-first order with "/", the third part starts at 2 + 1 + 2 + 1 = 6 and is 4 long.
void TSeletorData::SelecionarParteAtual() {
    int inicio = 0;
    for (int i = 0; i < parteAtual_; ++i) {
        inicio += Largura(ordem_[static_cast<size_t>(i)]) + static_cast<int>(separador_.size());
    }
    setSelection(inicio, Largura(ordem_[static_cast<size_t>(parteAtual_)]));
}

// Clamping makes Left on the first part and Right on the last stay where they are. The part being
// left is not padded, and no date is taken from it yet.
void TSeletorData::IrParaParte(int indice) {
    parteAtual_ = std::clamp(indice, 0, 2);
    digitouNaParte_ = false;
    MostrarTexto();
}

// Pads a lone day or month digit, "5" to "05". The year stays as typed because LerPartes chooses
// the century by its length. Redrawing is left to the caller.
void TSeletorData::AvancarParte() {
    QString& parte = partes_[static_cast<size_t>(parteAtual_)];
    const TParte tipo = ordem_[static_cast<size_t>(parteAtual_)];
    if (tipo != TParte::Ano && parte.size() == 1) {
        parte.prepend(QLatin1Char('0'));
    }
    if (parteAtual_ < 2) {
        ++parteAtual_;
    }
    digitouNaParte_ = false;
}

// In a day, "4" is complete at once, becomes "04" and the month is next, while "3" waits because
// 30 or 31 may follow. In a month, "1" waits and "2" does not.
void TSeletorData::Digito(QChar digito) {
    QString& parte = partes_[static_cast<size_t>(parteAtual_)];
    const TParte tipo = ordem_[static_cast<size_t>(parteAtual_)];
    if (!digitouNaParte_) {
        parte.clear(); // the first digit replaces what the part held
    }
    // Reached on the last part, which has nowhere to move on to: after a year of 2026, another
    // digit starts the year again.
    if (parte.size() >= Largura(tipo)) {
        parte.clear();
    }
    parte += digito;
    digitouNaParte_ = true;
    // A part is complete when it is full or no further digit could follow.
    const bool completa = parte.size() >= Largura(tipo) ||
                          (tipo == TParte::Dia && parte.size() == 1 && digito > u'3') ||
                          (tipo == TParte::Mes && parte.size() == 1 && digito > u'1');
    if (completa && parteAtual_ < 2) {
        AvancarParte();
    }
    MostrarTexto();
}

// Writes to data only when it returns TLeitura::Data. All parts empty is a valid empty picker, but
// one or two empty parts make an invalid date.
TSeletorData::TLeitura TSeletorData::LerPartes(QDate& data) const {
    int dia = 0;
    int mes = 0;
    int ano = 0;
    bool vazia = true;
    bool completa = true;
    for (size_t i = 0; i < 3; ++i) {
        const QString& parte = partes_[i];
        vazia = vazia && parte.isEmpty();
        completa = completa && !parte.isEmpty();
        const int valor = parte.toInt();
        switch (ordem_[i]) {
        case TParte::Dia:
            dia = valor;
            break;
        case TParte::Mes:
            mes = valor;
            break;
        case TParte::Ano:
            // The length decides, not the value: "26" is 2026, but "0026" is the year 26, which
            // the clamp below raises to the earliest date.
            ano = parte.size() <= 2 ? AnoDeDoisDigitos(valor) : valor;
            break;
        }
    }
    if (vazia) {
        return TLeitura::Vazia;
    }
    // The day has no upper test because it is cut to the month's length below: 31/02/2026 becomes
    // 28/02/2026. The month must be checked first, as QDate has no days to count in a 13th month.
    if (!completa || dia < 1 || mes < 1 || mes > 12 || ano < 1) {
        return TLeitura::Invalida;
    }
    const int ultimoDia = QDate(ano, mes, 1).daysInMonth();
    data = std::clamp(QDate(ano, mes, std::min(dia, ultimoDia)), DataMinima(), DataMaxima());
    return TLeitura::Data;
}

// Turns the parts into the date without redrawing. invalida_ is set before MudarData so that a
// dataAlterada listener finds Invalida() and Data() in agreement. Going from empty to invalid
// leaves Data() empty and emits nothing.
void TSeletorData::Confirmar() {
    QDate data;
    const TLeitura leitura = LerPartes(data);
    invalida_ = leitura == TLeitura::Invalida;
    MudarData(leitura == TLeitura::Data ? std::optional(data) : std::nullopt);
    if (invalida_) {
        // Kept as typed, to be seen and corrected; the next digit starts the part afresh.
        digitouNaParte_ = false;
    } else {
        CarregarPartes();
    }
}

// Takes pending digits first, so the step starts from what is on screen; one press can therefore
// emit dataAlterada twice, for the typed date and for the stepped one. With no date, either
// direction gives today.
void TSeletorData::Passo(int sentido) {
    Confirmar();
    // What makes no date is stepped as an empty picker is.
    invalida_ = false;
    if (!data_) {
        MudarData(std::clamp(QDate::currentDate(), DataMinima(), DataMaxima()));
    } else {
        QDate d = *data_;
        switch (ordem_[static_cast<size_t>(parteAtual_)]) {
        case TParte::Dia:
            d = d.addDays(sentido);
            break;
        // QDate carries over into other parts and shortens the day where needed: 31 January plus a
        // month is the last day of February, and 31 December plus a day is 1 January.
        case TParte::Mes:
            d = d.addMonths(sentido);
            break;
        case TParte::Ano:
            d = d.addYears(sentido);
            break;
        }
        MudarData(std::clamp(d, DataMinima(), DataMaxima()));
    }
    CarregarPartes();
    MostrarTexto();
}

void TSeletorData::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    // Keypad keys carry their own modifier; removing it lets them match the same tests as the main
    // keys.
    const Qt::KeyboardModifiers mods = evento->modifiers() & ~Qt::KeypadModifier;
    if ((tecla == Qt::Key_Down && mods == Qt::AltModifier) || tecla == Qt::Key_F4) {
        AbrirCalendario();
        return;
    }
    // Other shortcuts are refused here and not passed to QLineEdit, whose own editing would change
    // the text without the parts.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        if (evento->matches(QKeySequence::Copy) || evento->matches(QKeySequence::SelectAll)) {
            QLineEdit::keyPressEvent(evento);
        } else if (evento->matches(QKeySequence::Paste) || evento->matches(QKeySequence::Cut)) {
            QLineEdit::keyPressEvent(evento); // arrives at TextoEditadoPorFora
        } else {
            evento->ignore();
        }
        return;
    }
    switch (tecla) {
    case Qt::Key_Up:
        Passo(+1);
        return;
    case Qt::Key_Down:
        Passo(-1);
        return;
    case Qt::Key_Left:
        IrParaParte(parteAtual_ - 1);
        return;
    case Qt::Key_Right:
        IrParaParte(parteAtual_ + 1);
        return;
    case Qt::Key_Home:
        IrParaParte(0);
        return;
    case Qt::Key_End:
        IrParaParte(2);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Only the part is cleared; Data() keeps the old date until the parts are confirmed.
        partes_[static_cast<size_t>(parteAtual_)].clear();
        digitouNaParte_ = false;
        MostrarTexto();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken before the event goes on, so the default button's action reads the new date.
        Confirmar();
        MostrarTexto();
        evento->ignore(); // Enter belongs to the window's default button
        return;
    default:
        break;
    }
    const QString texto = evento->text();
    if (texto.size() == 1) {
        const QChar c = texto.at(0);
        if (c >= u'0' && c <= u'9') {
            Digito(c);
            return;
        }
        if (c == separador_.at(0) || c == u'/' || c == u'.' || c == u'-' || c == u' ') {
            // After "1" the separator pads to "01" and moves on. After "25" the picker has already
            // moved, no digit is in the new part yet, and the separator is swallowed.
            if (digitouNaParte_ && parteAtual_ < 2) {
                AvancarParte();
                MostrarTexto();
            }
            return;
        }
        if (c.isPrint()) {
            return; // letters and other signs have no place in a date
        }
    }
    evento->ignore(); // Tab, Escape and the rest go to the window
}

// The base class may select the whole text on focus, so the first part is selected after it.
// Rejected input is kept for correction; otherwise the parts are loaded again from the date.
void TSeletorData::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    if (invalida_) {
        digitouNaParte_ = false;
    } else {
        CarregarPartes();
    }
    parteAtual_ = 0;
    MostrarTexto();
}

void TSeletorData::focusOutEvent(QFocusEvent* evento) {
    // The parts are read before the redraw, which replaces the edited text with the date, "NULL"
    // or the rejected input.
    Confirmar();
    QLineEdit::focusOutEvent(evento);
    MostrarTexto();
}

// Shared by painting, cursor shape and clicks, so the drawn button and the area that reacts stay
// the same.
QRect TSeletorData::AreaDoBotao() const {
    return {width() - LarguraBotao - 2, 2, LarguraBotao, height() - 4};
}

void TSeletorData::paintEvent(QPaintEvent* evento) {
    QLineEdit::paintEvent(evento);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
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
    // A selection made by dragging is left alone, so it can be copied.
    if (!hasFocus() || hasSelectedText()) {
        return;
    }
    // The part under the click becomes the current one.
    const int posicao = cursorPosition();
    int fim = 0;
    for (int i = 0; i < 3; ++i) {
        fim += Largura(ordem_[static_cast<size_t>(i)]);
        // In a day-first "dd/mm/yyyy", positions 0 to 2 pick the day, 3 to 5 the month, and
        // anything later the year.
        if (posicao <= fim || i == 2) {
            // The parts typed so far stay; they are taken when the focus
            // leaves or Enter is pressed, as with the arrow keys.
            IrParaParte(i);
            return;
        }
        fim += static_cast<int>(separador_.size());
    }
}

void TSeletorData::inputMethodEvent(QInputMethodEvent* evento) {
    // Composed text arrives as key presses would.
    for (const QChar c : evento->commitString()) {
        // Key code 0 matches no special key, so each character is handled by its text alone.
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        keyPressEvent(&tecla);
    }
    evento->accept();
}

void TSeletorData::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu* menu = createStandardContextMenu();
    // The caller owns the standard menu and popup() returns at once, so the menu has to delete
    // itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->globalPos());
}

void TSeletorData::TextoEditadoPorFora(const QString& texto) {
    // A paste, a cut or a drop: read whatever date the text holds.
    if (atualizando_) {
        return;
    }
    QStringList numeros;
    QString atual;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            // The filler "_" does not end a number, so an unfinished "2_/12/2026" still reads as
            // 2, 12 and 2026.
            atual += c;
        } else if (!atual.isEmpty() && c != u'_') {
            numeros << atual;
            atual.clear();
        }
    }
    if (!atual.isEmpty()) {
        numeros << atual;
    }
    if (numeros.size() == 1 && numeros.at(0).size() >= 6) {
        // Digits only: 25122026 or 251226.
        const QString d = numeros.at(0);
        numeros = {d.left(2), d.mid(2, 2), d.mid(4)};
    }
    // Numbers beyond the third are dropped, such as a time after the date, and missing ones leave
    // their part empty. Text without digits empties the picker. Unlike typed digits, the result is
    // confirmed at once.
    for (size_t i = 0; i < 3; ++i) {
        partes_[i] = i < static_cast<size_t>(numeros.size())
                         ? numeros.at(static_cast<qsizetype>(i)).left(Largura(ordem_[i]))
                         : QString();
    }
    Confirmar();
    MostrarTexto();
}

void TSeletorData::AbrirCalendario() {
    Confirmar();
    // Built on first use and kept; as a child of the picker it is destroyed with it.
    if (calendario_ == nullptr) {
        calendario_ = new QCalendarWidget(this);
        calendario_->setWindowFlags(Qt::Popup);
        calendario_->setMinimumDate(DataMinima());
        calendario_->setMaximumDate(DataMaxima());
        calendario_->setLocale(LocalDoSistema());
        calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        auto escolher = [this](QDate data) {
            calendario_->hide();
            DefinirData(data);
            setFocus(Qt::PopupFocusReason);
        };
        // Should both signals report one choice, the second sets the same date and MudarData stays
        // silent.
        connect(calendario_, &QCalendarWidget::clicked, this, escolher);
        connect(calendario_, &QCalendarWidget::activated, this, escolher);
    }
    const QDate inicial = data_.value_or(QDate::currentDate());
    calendario_->setSelectedDate(inicial);
    // The kept calendar may still show a month browsed earlier, so the page is set along with the
    // date.
    calendario_->setCurrentPage(inicial.year(), inicial.month());
    // Must come before the placement, which uses the calendar's width and height.
    calendario_->adjustSize();
    QPoint posicao = mapToGlobal(QPoint(0, height()));
    if (const QScreen* tela = screen()) {
        const QRect area = tela->availableGeometry();
        posicao.setX(std::clamp(posicao.x(), area.left(), area.right() - calendario_->width()));
        // With no room below, the calendar goes above the picker. For a picker at y 1000, 24 high,
        // on a screen ending at 1079, a calendar 200 high would end at 1224, so it starts at 800.
        if (posicao.y() + calendario_->height() > area.bottom()) {
            posicao.setY(mapToGlobal(QPoint(0, 0)).y() - calendario_->height());
        }
    }
    calendario_->move(posicao);
    calendario_->show();
    calendario_->setFocus(Qt::PopupFocusReason);
}
