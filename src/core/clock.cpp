#include "core/clock.h"

#include <QTimer>

#include <thread>

namespace morvel {

QDateTime LocalSecond::at(qint64 secondsSinceEpoch)
{
    if (!known || second != secondsSinceEpoch) {
        local = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
        second = secondsSinceEpoch;
        known = true;
    }
    return local;
}

QDateTime SystemClock::now() const
{
    const qint64 seconds = secondsSinceEpoch();
    const std::lock_guard lock(guard);
    return last.at(seconds);
}

qint64 SystemClock::secondsSinceEpoch() const
{
    return QDateTime::currentSecsSinceEpoch();
}

void SystemClock::after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action)
{
    QTimer::singleShot(delay, owner, std::move(action));
}

void SystemClock::pause(std::chrono::milliseconds delay)
{
    std::this_thread::sleep_for(delay);
}

} // namespace morvel
