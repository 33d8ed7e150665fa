// Today's date and the present moment: the system clock, or the moment a test
// fixes, for every reader in the process until the guard goes.
#include "platform/core/uRelogio.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Relogio, DiaFixadoValeParaTodosAteOGuardaSair) {
    {
        const TRelogioFixo relogio(QDate(2026, 12, 31));
        EXPECT_EQ(Hoje(), QDate(2026, 12, 31));
        EXPECT_EQ(Agora(), QDateTime(QDate(2026, 12, 31), QTime(12, 0)));
        // Another thread reads the same day.
        QDate outra;
        std::thread([&] { outra = Hoje(); }).join();
        EXPECT_EQ(outra, QDate(2026, 12, 31));
        {
            // A moment fixed inside another is undone back to it.
            const TRelogioFixo meiaNoite(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
            EXPECT_EQ(Hoje(), QDate(2027, 1, 1));
            EXPECT_EQ(Agora(), QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
        }
        EXPECT_EQ(Hoje(), QDate(2026, 12, 31));
    }
    // Back to the system clock: between two readings of it, midnight or not.
    const QDateTime antes = QDateTime::currentDateTime();
    const QDateTime agora = Agora();
    const QDateTime depois = QDateTime::currentDateTime();
    EXPECT_LE(antes, agora);
    EXPECT_LE(agora, depois);
    EXPECT_GE(Hoje(), antes.date());
    EXPECT_LE(Hoje(), QDateTime::currentDateTime().date());
}

} // namespace
