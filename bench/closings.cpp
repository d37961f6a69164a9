#include "closings.h"

#include "bench_register.h"
#include "core/records/closings.h"
#include "trade.h"

namespace morvel {
namespace {

constexpr int rounds = 11;

} // namespace

TapCost closeOpenPeriod(BenchRegister& reg)
{
    reg.tap("btnPic5");
    reg.tap("cmdZAb");
    const TapCost cost = reg.tap("cmdStart");
    reg.untilSpooled();
    reg.expectMessages(1);
    return cost;
}

namespace {

TapCost closeBills(BenchRegister& reg, int bills)
{
    for (int added = 0; added < bills; added += billsPerDay)
        addDayOfTrade(reg);
    const TapCost cost = closeOpenPeriod(reg);
    if (findClosing(reg.db(), GetNextZAbschlagNr(reg.db()) - 1).value().MengeRechnung != bills)
        throw std::runtime_error("the closing has another number of bills");
    return cost;
}

} // namespace

void measureClosings(BenchRegister& plain, BenchRegister& history)
{
    closeOpenPeriod(plain);
    closeOpenPeriod(history);
    Samples with;
    Samples without;
    Samples tenfold;
    Samples trips;
    for (int round = 0; round < rounds; ++round) {
        forgetTrade(plain);
        const TapCost cost = closeBills(plain, 1'000);
        without.add(cost.milliseconds);
        trips.add(double(cost.traffic.roundTrips));
        with.add(closeBills(history, 1'000).milliseconds);
        forgetTrade(plain);
        tenfold.add(closeBills(plain, 10'000).milliseconds);
    }
    printWithHistory("closing", with, without);
    printFigure("closing_round_trips", trips.median());
    printFigure("closing_growth", tenfold.median() / without.median());
}

} // namespace morvel
