#pragma once
// A date-only picker with an empty state and a calendar drop-down.
//
// Without the focus it shows the date, or "NULL" while it holds none. With the
// focus it edits the day, month and year as three parts, in the order of the
// system's short date format: digits fill the current part and move on when
// the part is complete, a separator moves on only after digits (so "25/12/2026"
// typed in full lands where it reads), Left and Right pick a part, Up and Down
// step it (on an empty picker they set today), Backspace and Delete clear it,
// Alt+Down or F4 open the calendar. The typed date is taken when the focus
// leaves or Enter is pressed: two-digit years fall in the hundred years from
// 1941, a day past the month's end becomes its last day, and dates outside
// 1 October 1752 .. 31 December 9999 are brought into that range. Parts that
// make no date (a 13th month, a day or year 0, a part left empty) stay as they
// were typed, in red, and the picker holds no date until they are corrected,
// a date is picked in the calendar or the arrows set one; whoever reads the
// picker refuses it while it is Invalida(). Tab and Enter are left to the window.

#include <QDate>
#include <QLineEdit>

#include <array>
#include <optional>

class QCalendarWidget;

class TSeletorData : public QLineEdit {
    Q_OBJECT

public:
    explicit TSeletorData(QWidget* pai = nullptr);

    // Empty while the picker is empty or Invalida().
    std::optional<QDate> Data() const { return data_; }
    void DefinirData(std::optional<QDate> data);
    // What was typed makes no date; text() shows it as it was typed.
    bool Invalida() const { return invalida_; }

    static QDate DataMinima() { return {1752, 10, 1}; }
    static QDate DataMaxima() { return {9999, 12, 31}; }
    static constexpr int SeculoDe = 1941;

    // A year typed with one or two digits, placed in the hundred years from 1941.
    static int AnoDeDoisDigitos(int ano);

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
    enum class TParte { Dia, Mes, Ano };
    enum class TLeitura { Vazia, Data, Invalida };

    QRect AreaDoBotao() const;
    int Largura(TParte parte) const { return parte == TParte::Ano ? 4 : 2; }
    void CarregarPartes();
    // What the parts make: nothing, the date (into data), or no date.
    TLeitura LerPartes(QDate& data) const;
    void Confirmar();
    void Digito(QChar digito);
    void AvancarParte();
    void IrParaParte(int indice);
    void Passo(int sentido);
    void MostrarTexto();
    void Marcar(bool invalida);
    void SelecionarParteAtual();
    void TextoEditadoPorFora(const QString& texto);
    void MudarData(std::optional<QDate> data);
    QString TextoEmEdicao() const;
    QString TextoDaData(const QDate& data) const;

    std::optional<QDate> data_;
    std::array<TParte, 3> ordem_{TParte::Dia, TParte::Mes, TParte::Ano};
    QString separador_ = QStringLiteral("/");
    std::array<QString, 3> partes_; // digits per part, in display order
    int parteAtual_ = 0;
    bool digitouNaParte_ = false;
    bool atualizando_ = false;
    bool invalida_ = false;
    bool marcada_ = false; // drawn as invalid
    QCalendarWidget* calendario_ = nullptr;
};
