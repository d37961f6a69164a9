#include "core/clock.h"
#include "support/core/test_clock.h"

#include <gtest/gtest.h>

namespace morvel {
namespace {

using namespace std::chrono_literals;

TEST(Clocks, KeepTheirLastSecondOnlyWhileItLasts)
{
    TestClock clock;
    const QDateTime noon = clock.now();
    clock.advance(999ms);
    EXPECT_EQ(clock.now(), noon);
    clock.advance(1ms);
    EXPECT_EQ(clock.now(), noon.addSecs(1));

    // Set within the same second, the clock must not give the moment it gave before.
    const QDateTime evening(QDate(2026, 3, 28), QTime(23, 59, 59));
    clock.set(evening);
    EXPECT_EQ(clock.now(), evening);
    clock.advance(1s);
    EXPECT_EQ(clock.now(), evening.addSecs(1));
    EXPECT_EQ(clock.secondsSinceEpoch(), evening.toSecsSinceEpoch() + 1);

    SystemClock system;
    const qint64 before = system.secondsSinceEpoch();
    const QDateTime now = system.now();
    EXPECT_EQ(now.timeSpec(), Qt::LocalTime);
    EXPECT_GE(now.toSecsSinceEpoch(), before);
    EXPECT_LE(now.toSecsSinceEpoch(), system.secondsSinceEpoch());
}

} // namespace
} // namespace morvel
