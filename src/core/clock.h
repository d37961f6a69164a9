#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <mutex>

class QObject;

namespace morvel {

/// The time of day and every pause. Nothing else reads the system's clock, so tests can set it and need not wait.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time in whole seconds, as it is stored and printed.
    virtual QDateTime now() const = 0;

    /// The same moment as seconds since 1970 UTC, without the turn into local time.
    virtual qint64 secondsSinceEpoch() const = 0;

    /// Runs the action after the delay without freezing the screen, unless the owner is gone by then.
    virtual void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) = 0;

    /// Blocks without processing events: for a short wait inside a booking.
    virtual void pause(std::chrono::milliseconds delay) = 0;
};

/// Turning a moment into local time asks the system for its time zone each time, so the last second's local time
/// is kept: a booking reads the time several times within one second.
class LocalSecond {
public:
    QDateTime at(qint64 secondsSinceEpoch);
    void forget() { known = false; }

private:
    bool known = false;
    qint64 second = 0;
    QDateTime local;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 secondsSinceEpoch() const override;
    void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override;
    void pause(std::chrono::milliseconds delay) override;

private:
    mutable std::mutex guard;
    mutable LocalSecond last;
};

} // namespace morvel
