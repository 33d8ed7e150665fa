#pragma once
// The fonts the window and the note ask for, mapped to what the system has.
// Called once after the QApplication exists, by the program and by the GUI
// test programs alike, so both draw with the same faces.

void PrepararFontes();
