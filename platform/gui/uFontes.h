#pragma once
// The fonts the window and the note ask for, mapped to what the system has.

#include <QString>

// Called once after the QApplication exists, by the program and by the GUI
// test programs alike, so both draw with the same faces.
void PrepararFontes();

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
