#pragma once

#include "core/clock.h"

#include <QPointer>

#include <map>

namespace morvel {

/// Stands still until a test moves it. It starts on a Wednesday at noon.
class TestClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 secondsSinceEpoch() const override;
    void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override;
    void pause(std::chrono::milliseconds delay) override;

    /// Jumps, also backwards, without running anything.
    void set(const QDateTime& moment);

    /// Lets the time pass and runs what falls due in it.
    void advance(std::chrono::milliseconds span);

private:
    struct Pending {
        QPointer<QObject> owner;
        std::function<void()> action;
    };

    QDateTime start{QDate(2026, 3, 11), QTime(12, 0)};
    qint64 startSeconds = start.toSecsSinceEpoch();
    std::chrono::milliseconds elapsed{0};
    mutable LocalSecond last;
    std::multimap<std::chrono::milliseconds, Pending> pending;
};

} // namespace morvel
