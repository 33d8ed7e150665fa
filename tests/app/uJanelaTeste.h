#pragma once
// Drives the main window as a user does: keys to the focused control, clicks,
// and a recorder in place of the message box. Each test starts from a clean
// folder state: no quiravel.ini beside the test program.

#include "uConfig.h"
#include "uFormPrincipal.h"
#include "uMensagem.h"
#include "ui_uFormPrincipal.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Failures show texts as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE

class JanelaTeste : public testing::Test {
protected:
    void SetUp() override {
        QFile::remove(QString::fromStdString(CaminhoConfig()));
        DefinirExibidorMensagem([this](const std::string& texto) { mensagens.push_back(texto); });
    }

    void TearDown() override {
        if (form) {
            form->hide();
            form.reset();
        }
        DefinirExibidorMensagem({});
        QFile::remove(QString::fromStdString(CaminhoConfig()));
    }

    // Builds and shows the window, as the program does at start.
    Ui::TformPrincipal& Abrir() {
        form = std::make_unique<TformPrincipal>();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form->ui();
    }

    static QWidget* Foco() { return QApplication::focusWidget(); }

    // Types text into the focused control, one key press per character,
    // accented letters included.
    static void Digitar(const QString& texto) {
        for (const QChar c : texto) {
            QWidget* alvo = Foco();
            ASSERT_NE(alvo, nullptr);
            const int tecla = c.isDigit() || c.isUpper() ? c.unicode() : 0;
            QKeyEvent pressiona(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(alvo, &pressiona);
            QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(alvo, &solta);
        }
    }

    static void Tecla(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Foco(), static_cast<Qt::Key>(tecla), mods);
    }

    // Moves the focus as a click in the control would.
    static void Focar(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    std::unique_ptr<TformPrincipal> form;
    std::vector<std::string> mensagens;
};
