#pragma once
// A date-only picker with an empty state and a calendar drop-down: the widget
// over TDataEmPartes, which holds the rules of its parts.
//
// Without the focus it shows the date, or "NULL" while it holds none. With the
// focus it edits the day, month and year as three parts, in the order of the
// system's short date format: digits and separators go to the parts, Left and
// Right pick a part, Up and Down step it (on an empty picker they set today),
// Backspace and Delete clear it, Alt+Down or F4 open the calendar, and a
// paste, a cut or a drop is read for the date it holds. The typed date is
// taken when the focus leaves or Enter is pressed; parts that make no date
// stay as they were typed, in red, and the picker holds no date until they are
// corrected, a date is picked in the calendar or the arrows set one; whoever
// reads the picker refuses it while it is Invalida(). Tab and Enter are left
// to the window.

#include "app/controles/uDataEmPartes.h"
#include "platform/core/uRecursos.h"

#include <QDate>
#include <QLineEdit>

#include <optional>

class QCalendarWidget;

// The picker's texts (module "useletordata"): the tooltip of a date that
// cannot exist.
TTabelaRecursos& RecursosSeletorData();
inline constexpr TRecursoTexto sDataInvalidaDica{RecursosSeletorData, "sdatainvalida"};

class TSeletorData : public QLineEdit {
    Q_OBJECT

public:
    explicit TSeletorData(QWidget* pai = nullptr);

    // Empty while the picker is empty or Invalida().
    std::optional<QDate> Data() const { return partes_.Data(); }
    void DefinirData(std::optional<QDate> data);
    // What was typed makes no date; text() shows it as it was typed.
    bool Invalida() const { return partes_.Invalida(); }

    void AbrirCalendario();

signals:
    void dataAlterada();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    QRect AreaDoBotao() const;
    // Runs a change of the parts and reports a change of the date.
    template <typename TMudanca> void Mudar(TMudanca mudanca);
    void IrParaParte(int indice);
    void MostrarTexto();
    void Marcar(bool invalida);
    void TextoEditadoPorFora(const QString& texto);

    TDataEmPartes partes_;
    bool atualizando_ = false;
    bool marcada_ = false; // drawn as invalid
    QCalendarWidget* calendario_ = nullptr;
};
