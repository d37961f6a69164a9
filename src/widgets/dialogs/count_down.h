#pragma once

#include <QObject>

#include <functional>

namespace morvel {

class Clock;

/// The wait before a password box takes the next try, shown as "Bitte warten Sie noch N Sekunden." and renewed each
/// second until it is over; then `show` gets "".
class CountDown : public QObject {
    Q_OBJECT

public:
    CountDown(Clock& clock, std::function<int()> secondsLeft, std::function<void(const QString&)> show, QObject* owner);

    /// Shows the wait and keeps it current; true while there is one. Starting it again while it runs does nothing.
    bool start();

private:
    void tick();

    Clock& clock;
    std::function<int()> secondsLeft;
    std::function<void(const QString&)> show;
    bool running = false;
};

} // namespace morvel
