#include "support/core/test_clock.h"

namespace morvel {

QDateTime TestClock::now() const
{
    return last.at(secondsSinceEpoch());
}

qint64 TestClock::secondsSinceEpoch() const
{
    return startSeconds + elapsed.count() / 1000;
}

void TestClock::after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action)
{
    pending.emplace(elapsed + delay, Pending{owner, std::move(action)});
}

void TestClock::pause(std::chrono::milliseconds delay)
{
    elapsed += delay;
}

void TestClock::set(const QDateTime& moment)
{
    start = moment.addSecs(-elapsed.count() / 1000);
    startSeconds = start.toSecsSinceEpoch();
    last.forget();
}

void TestClock::advance(std::chrono::milliseconds span)
{
    const auto end = elapsed + span;
    while (!pending.empty() && pending.begin()->first <= end) {
        const auto due = pending.extract(pending.begin());
        elapsed = std::max(elapsed, due.key());
        if (due.mapped().owner)
            due.mapped().action();
    }
    elapsed = std::max(elapsed, end);
}

} // namespace morvel
