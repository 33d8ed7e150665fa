#pragma once
// The keyboard as the system hands it to Qt.

// Start-up work, after the QApplication and before any window: mends what the
// system's keyboard messages need before Qt reads them (on Windows, letters
// composed with dead keys under Wine). Nothing elsewhere.
void PrepararTeclado();
