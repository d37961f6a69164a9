#include "core/session.h"

#include <algorithm>

namespace morvel {

namespace {

constexpr int freeTries = 3;
constexpr int longestWait = 30;

/// The wait after this many wrong passwords in a row.
int secondsAfter(int wrongInARow)
{
    if (wrongInARow < freeTries)
        return 0;
    const int doublings = std::min(wrongInARow - freeTries, 5);
    return std::min(1 << doublings, longestWait);
}

} // namespace

int GuessBrake::secondsToWait(const QDateTime& now) const
{
    return nextTry.isValid() ? std::max(0, static_cast<int>(now.secsTo(nextTry))) : 0;
}

void GuessBrake::failed(const QDateTime& now)
{
    ++wrongInARow;
    if (wrongInARow >= freeTries)
        nextTry = now.addSecs(secondsAfter(wrongInARow));
}

QString waitBeforeNextTry(int seconds)
{
    return seconds == 1 ? QString("Bitte warten Sie noch 1 Sekunde.")
                        : QString("Bitte warten Sie noch %1 Sekunden.").arg(seconds);
}

void GuessBrake::restore(int failures, const QDateTime& keptNextTry, const QDateTime& now)
{
    wrongInARow = std::max(failures, 0);
    nextTry = {};
    if (wrongInARow < freeTries)
        return;
    const QDateTime longest = now.addSecs(secondsAfter(wrongInARow));
    nextTry = keptNextTry.isValid() ? std::min(keptNextTry, longest) : longest;
}

} // namespace morvel
