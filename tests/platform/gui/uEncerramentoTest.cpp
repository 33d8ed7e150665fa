#include "platform/gui/uEncerramento.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The thread's shared animation timer as the tests see it: Qt drives every
// animation of the thread through the driver installed, and says when it
// starts and stops it.
class TDriverTeste : public QAnimationDriver {
protected:
    void advance() override {}
};

// An endless animation of a window, as the style's default-button pulse is.
TEST(TerminarAnimacoes, AnimacaoDeJanelaDestruidaParaOTimerDaThread) {
    TDriverTeste driver;
    driver.install();
    auto* janela = new QWidget;
    auto* animacao = new QVariantAnimation(janela);
    animacao->setStartValue(0);
    animacao->setEndValue(1);
    animacao->setDuration(1000);
    animacao->setLoopCount(-1);
    animacao->start();
    // The timer starts through queued calls, as inside the event loop.
    for (int passo = 0; passo < 2 && !driver.isRunning(); ++passo) {
        QCoreApplication::sendPostedEvents();
    }
    ASSERT_TRUE(driver.isRunning());

    delete janela;
    // The window is gone and the timer still runs: the stop waits in the queue.
    EXPECT_TRUE(driver.isRunning());
    TerminarAnimacoes();
    EXPECT_FALSE(driver.isRunning());
    driver.uninstall();
}

} // namespace
