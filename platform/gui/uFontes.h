#pragma once
// The fonts the window and the note ask for, mapped to what the system has.

#include <QFont>
#include <QString>

// Called once after the QApplication exists, by the program and by the GUI
// test programs alike, so both draw with the same faces. Every window, dialog,
// message box and menu of the program then takes the main window's font.
void PrepararFontes();

// The font the program's windows are designed for: MS Sans Serif (or its
// stand-in) with characters 13 pixels high.
QFont FonteDaJanela();

// The face that draws a family the program names. "Arial Narrow" is not on
// every machine (Windows without Office lacks it); there Arial condensed to
// the narrow face's width stands in, so the note's texts still fit their
// boxes. Where the family or a metric twin exists (Liberation Sans Narrow on
// Linux), it is used as it is.
struct TFaceFonte {
    QString Familia;
    int Largura; // for QFont::setStretch; AnyStretch: as the family comes
};
TFaceFonte FaceDaFonte(const QString& familia);
