#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

class QObject;

namespace morvel {

/// The time of day and every pause. Nothing else reads the system's clock, so tests can set it and need not wait.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time in whole seconds, as it is stored and printed.
    virtual QDateTime now() const = 0;

    /// Runs the action after the delay without freezing the screen, unless the owner is gone by then.
    virtual void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) = 0;

    /// Blocks without processing events: for a short wait inside a booking.
    virtual void pause(std::chrono::milliseconds delay) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override;
    void pause(std::chrono::milliseconds delay) override;
};

} // namespace morvel
