// The count field of the carnê dialog, alone: what is typed stays as typed, a
// count or not, also when the field is left. Which counts the run refuses is
// nota's table (uCarneTest); the dialog's refusal, the window's (uCarneJanelaTest).
#include "app/controles/uCampoContagem.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CampoContagem, FicaComoDigitadoTambemAoSair) {
    const struct {
        const char* Digitado;
        const char* Texto; // what the field shows
        int Contagem;      // what it stands for; 0 when none
    } casos[] = {
        {"12", "12", 12},
        {"0", "0", 0},
        {"150", "150", 150},
        {"1200", "1200", 1200},
        // A fifth digit could only make a count that is refused too.
        {"12345", "1234", 1234},
        {"", "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        TCampoContagem campo;
        campo.DefinirFaixa(2, 120);
        campo.setValue(12);
        campo.selectAll();
        QTest::keyClick(&campo, Qt::Key_Backspace);
        QTest::keyClicks(&campo, QString::fromLatin1(c.Digitado));
        EXPECT_EQ(campo.text(), QString::fromLatin1(c.Texto));
        EXPECT_EQ(campo.Contagem(), c.Contagem);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&campo, &saida);
        EXPECT_EQ(campo.text(), QString::fromLatin1(c.Texto)) << "left";
        EXPECT_EQ(campo.Contagem(), c.Contagem) << "left";
    }
}

} // namespace
