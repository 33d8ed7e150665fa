#pragma once
// Programs that draw without showing a window to anyone (the test programs,
// the benchmarks, the sample note) run on Qt's offscreen platform, unless
// QT_QPA_PLATFORM names another (xcb under Xvfb, say). Called before the
// QApplication exists, also when CTest only lists the tests.

#include <QByteArray>
#include <QtGlobal>

inline void UsarPlataformaSemTela() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
}
