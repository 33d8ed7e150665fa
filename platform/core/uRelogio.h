#pragma once
// Today's date and the present moment, read in one place. The program reads
// the system clock; a test holds a TRelogioFixo, and every reader in the
// process (any thread) sees the moment it names until it goes out of scope,
// so a test that asks for "today" twice cannot see midnight pass between.

#include <QDate>
#include <QDateTime>

#include <optional>

// The local date of Agora().
QDate Hoje();
// The present moment in local time.
QDateTime Agora();

class TRelogioFixo {
public:
    explicit TRelogioFixo(const QDateTime& momento);
    // Midday of that day, so that no time zone turns it into another date.
    explicit TRelogioFixo(QDate dia);
    ~TRelogioFixo();

    TRelogioFixo(const TRelogioFixo&) = delete;
    TRelogioFixo& operator=(const TRelogioFixo&) = delete;

private:
    std::optional<QDateTime> anterior_;
};
