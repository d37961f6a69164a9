#include "core/session.h"

#include <algorithm>

namespace morvel {

namespace {

constexpr int freeTries = 3;
constexpr int longestWait = 30;

} // namespace

int GuessBrake::secondsToWait(const QDateTime& now) const
{
    return nextTry.isValid() ? std::max(0, static_cast<int>(now.secsTo(nextTry))) : 0;
}

void GuessBrake::failed(const QDateTime& now)
{
    ++wrongInARow;
    if (wrongInARow < freeTries)
        return;
    const int doublings = std::min(wrongInARow - freeTries, 5);
    nextTry = now.addSecs(std::min(1 << doublings, longestWait));
}

} // namespace morvel
