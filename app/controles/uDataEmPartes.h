#pragma once
// The rules of the date picker, apart from its widget: a date edited as three
// parts (day, month, year) in the order of a short date format. Qt Core alone.
//
// Digits fill the current part and move on when the part is complete; a
// separator moves on only after digits (so "25/12/2026" typed in full lands
// where it reads); letters and other signs are refused. The parts are taken
// by Confirmar(): two-digit years fall in the hundred years from 1941, and
// dates outside 1 October 1752 .. 31 December 9999 are brought into that
// range. Parts that make no date (a 13th month, a day or year 0, a day past
// its month's end such as 31/04 or 29/02 of a common year, a part left empty)
// stay as they were typed and the picker holds no date, Invalida(), until
// they are corrected, a date is set or a step sets one: a day is never moved
// to another that was not typed.

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class TDataEmPartes {
public:
    enum class TParte { Dia, Mes, Ano };
    // What a typed character does.
    enum class TCaractere {
        Aceito,   // a digit, or a separator that moved to the next part
        Recusado, // a separator with nowhere to move, or a letter or another
                  // sign, which have no place in a date: nothing changes
        Outro,    // not printable: for the window (Tab, Escape, ...)
    };

    // The order of the parts and the separator from a short date format
    // ("dd/MM/yyyy", "M/d/yy", "yyyy-MM-dd"); a format that does not name the
    // three parts once each leaves day, month, year and "/".
    explicit TDataEmPartes(const QString& formatoCurto = QStringLiteral("dd/MM/yyyy"));

    static QDate DataMinima() { return {1752, 10, 1}; }
    static QDate DataMaxima() { return {9999, 12, 31}; }
    static constexpr int SeculoDe = 1941;
    // A year typed with one or two digits, placed in the hundred years from 1941.
    static int AnoDeDoisDigitos(int ano);

    // Empty while nothing is held or the parts are Invalida().
    std::optional<QDate> Data() const { return data_; }
    // What was typed makes no date; the parts keep it as it was typed.
    bool Invalida() const { return invalida_; }

    // A date set by the program or picked in a calendar, brought into range.
    void DefinirData(std::optional<QDate> data);

    // The editing starts (the focus arrives): at the first part, with the
    // parts of the date held, or with those typed while they make no date.
    void Iniciar();
    // A character typed in the current part.
    TCaractere Caractere(QChar c);
    // Moves to a part (0 .. 2, in display order; clamped).
    void IrParaParte(int indice);
    int ParteAtual() const { return parteAtual_; }
    // Backspace or Delete: the current part is emptied.
    void LimparParte();
    // Takes the parts: the date they make, no date, or Invalida().
    void Confirmar();
    // Up (+1) or Down (-1): the parts are taken, then the date steps by a day,
    // month or year as the current part is. With no date (or one that makes
    // none) the date becomes hoje.
    void Passo(int sentido, const QDate& hoje);
    // A text pasted, cut or dropped: whatever date it holds ("25/12/2026",
    // "25122026", "251226", "em 25.12.2026"), taken at once.
    void LerTexto(const QString& texto);

    // The text with the parts being edited, "_" where digits are missing.
    QString TextoEmEdicao() const;
    // The text shown without the focus: the date, "NULL", or the parts as
    // typed while they make no date.
    QString TextoSemEdicao() const;
    QString TextoDaData(const QDate& data) const;
    // Where a part starts in the text and its width, and the part at a caret
    // position of the text (the part before a separator at the caret).
    int InicioDaParte(int indice) const;
    int LarguraDaParte(int indice) const { return Largura(ordem_[Indice(indice)]); }
    int ParteNaPosicao(int posicao) const;
    // Drawn as invalid. While it is being corrected the mark goes as soon as
    // the parts make a date; a date being typed anew is not marked before it
    // is taken.
    bool Marcada(bool emEdicao) const;

private:
    enum class TLeitura { Vazia, Data, Invalida };

    static size_t Indice(int indice) { return static_cast<size_t>(indice); }
    static int Largura(TParte parte) { return parte == TParte::Ano ? 4 : 2; }
    void CarregarPartes();
    // What the parts make: nothing, the date (into data), or no date.
    TLeitura LerPartes(QDate& data) const;
    void Digito(QChar digito);
    void AvancarParte();

    std::optional<QDate> data_;
    std::array<TParte, 3> ordem_{TParte::Dia, TParte::Mes, TParte::Ano};
    QString separador_ = QStringLiteral("/");
    std::array<QString, 3> partes_; // digits per part, in display order
    int parteAtual_ = 0;
    bool digitouNaParte_ = false;
    bool invalida_ = false;
};
