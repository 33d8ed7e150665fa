#pragma once
// The text rules of the upper-case edit (TEditMaiusculas), apart from its
// widget: Qt Core alone.
//
// The edit keeps its text in full Unicode upper case and on one line: line
// breaks, tabs and other control characters become blanks (CR LF is one line
// break), so that the printed note and the settings file read what the field
// shows; the bidirectional controls go, since they take no room and would
// draw the characters after them in another order than the one the note
// stores and prints ("\u202ELATOT" shows as "TOTAL"). It holds at most
// Limite() characters: code points, not UTF-16 units; 0 is no limit.

#include <QString>

class TTextoMaiusculas {
public:
    int Limite() const { return limite_; }
    void DefinirLimite(int limite) { limite_ = limite; }

    // A text in the edit's form, before the limit: one line, upper case.
    static QString Forma(const QString& texto);
    // Characters (code points) in a text.
    static int Caracteres(const QString& texto);
    // A text's first characters, limite of them (all of them for limite <= 0).
    static QString Cortado(const QString& texto, int limite);

    // The text as the edit would hold it: in its form, cut at the limit.
    QString Normalizado(const QString& texto) const;

    // Checks a change of the edit's text: false when the text in the edit's
    // form passes the limit (the change is refused). Otherwise the text takes
    // that form, and the caret stays behind the same characters however upper
    // case ("ß" becomes "SS") and line breaks change the length before it.
    bool Ajustar(QString& texto, int& posicao) const;

    // What fits of a text about to be inserted (a paste, a drop) into atual
    // with `substituidos` of its characters replaced, in the edit's form. The
    // line breaks that end the text go: a line or a spreadsheet cell is copied
    // with its line end, which is no part of the name or number the user
    // meant to paste.
    QString ParaInserir(const QString& texto, const QString& atual, int substituidos) const;

private:
    int limite_ = 0;
};
