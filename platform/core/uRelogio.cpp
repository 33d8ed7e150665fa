/*
 * Answers the present moment from one slot behind a mutex: the fixed moment while one is held,
 * else the system clock.
 */
#include "platform/core/uRelogio.h"

#include <mutex>

namespace {

std::mutex guarda;
std::optional<QDateTime> fixo;

} // namespace

QDateTime Agora() {
    {
        const std::lock_guard trava(guarda);
        if (fixo)
            return *fixo;
    }
    return QDateTime::currentDateTime();
}

QDate Hoje() {
    return Agora().date();
}

TRelogioFixo::TRelogioFixo(const QDateTime& momento) {
    const std::lock_guard trava(guarda);
    // Fixed moments nest, so they must end in the reverse order of their creation.
    anterior_ = fixo;
    fixo = momento;
}

TRelogioFixo::TRelogioFixo(QDate dia) : TRelogioFixo(QDateTime(dia, QTime(12, 0))) {}

TRelogioFixo::~TRelogioFixo() {
    const std::lock_guard trava(guarda);
    fixo = anterior_;
}
