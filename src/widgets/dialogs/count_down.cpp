#include "widgets/dialogs/count_down.h"

#include "core/clock.h"
#include "core/session.h"

#include <utility>

namespace morvel {

CountDown::CountDown(Clock& clock, std::function<int()> secondsLeft, std::function<void(const QString&)> show,
                     QObject* owner)
    : QObject(owner), clock(clock), secondsLeft(std::move(secondsLeft)), show(std::move(show))
{
}

bool CountDown::start()
{
    if (!running)
        tick();
    return running;
}

void CountDown::tick()
{
    const int seconds = secondsLeft();
    running = seconds > 0;
    if (!running)
        return show({});
    show(waitBeforeNextTry(seconds));
    clock.after(std::chrono::seconds(1), this, [this] { tick(); });
}

} // namespace morvel
