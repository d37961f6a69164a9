#include "core/clock.h"

#include <QTimer>

#include <thread>

namespace morvel {

QDateTime SystemClock::now() const
{
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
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
