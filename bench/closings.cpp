#include "closings.h"

#include "bench_register.h"
#include "core/records/closings.h"
#include "trade.h"

namespace morvel {
namespace {

constexpr int rounds = 11;

/// From the key to the table map, the Z report spooled.
double closeOpenPeriod(BenchRegister& reg)
{
    reg.tap("btnPic5");
    reg.tap("cmdZAb");
    const double milliseconds = reg.tap("cmdStart").milliseconds;
    reg.untilSpooled();
    reg.expectMessages(1);
    return milliseconds;
}

double closeBills(BenchRegister& reg, int bills)
{
    for (int added = 0; added < bills; added += billsPerDay)
        addDayOfTrade(reg);
    const double milliseconds = closeOpenPeriod(reg);
    if (findClosing(reg.db(), GetNextZAbschlagNr(reg.db()) - 1).value().MengeRechnung != bills)
        throw std::runtime_error("the closing has another number of bills");
    return milliseconds;
}

} // namespace

void measureClosings(BenchRegister& plain, BenchRegister& history)
{
    closeOpenPeriod(plain);
    closeOpenPeriod(history);
    Samples with;
    Samples without;
    Samples tenfold;
    for (int round = 0; round < rounds; ++round) {
        forgetTrade(plain);
        without.add(closeBills(plain, 1'000));
        with.add(closeBills(history, 1'000));
        forgetTrade(plain);
        tenfold.add(closeBills(plain, 10'000));
    }
    printWithHistory("closing", with, without);
    printFigure("closing_growth", tenfold.median() / without.median());
}

} // namespace morvel
