#include "taps.h"

#include "bench_register.h"
#include "relay.h"
#include "support/widgets/ui.h"
#include "trade.h"

#include <map>

namespace morvel {
namespace {

constexpr int linesPerBill = 10;
constexpr int linesPerLongBill = 30;
constexpr int longBills = 5;
constexpr int servedTable = 1;
constexpr int lastOccupiedTable = 12;

/// The floor of one kind of tap, sample by sample.
struct FloorSamples {
    Samples milliseconds;
    Samples syncs;
    Samples signatures;
    Samples rows;
    Samples networkTrips;
};

class TapRun {
public:
    TapRun(BenchRegister& plain, BenchRegister& history, Floor& floor) : plain(plain), history(history), floor(floor) {}

    void playRound()
    {
        time("open_table", [](BenchRegister& reg) { return reg.openTable(servedTable); });
        for (int line = 1; line <= linesPerBill; ++line)
            timeFloor("book", time("book", [line](BenchRegister& reg) { return reg.book(line); }));
        timeKey("saldo", "cmdSaldo");
        time("reopen_table", [](BenchRegister& reg) { return reg.openTable(servedTable); });
        timeKey("checkout", "cmdRechnung");
        timeKey("pay_view", "cmdBonPrint");
        timeFloor("pay", time("pay", [](BenchRegister& reg) { return reg.untilSpooled(); }));
        timeKey("invoice_list", "btnPic5");
        time("invoice_search", findBill);
        timeKey("last_bill", "cmdLastBon2");
        timeKey("tablemap", "btnPic1");
        timeKey("logoff", "btnLogoff");
        time("login", [](BenchRegister& reg) { return reg.logIn(headWaiterPin); });
    }

    /// A bill of 30 lines, counted only as far as its payment.
    void payLongBill()
    {
        for (BenchRegister* reg : {&plain, &history}) {
            reg->openTable(servedTable);
            for (int line = 1; line <= linesPerLongBill; ++line)
                reg->book(line);
            reg->tap("cmdRechnung");
            reg->tap("cmdBonPrint");
            const TapCost cost = reg->untilSpooled();
            if (reg == &plain) {
                trips["pay30"].add(double(cost.traffic.roundTrips));
                networkTrips["pay30"].add(double(cost.networkTrips));
            }
            reg->expectMessages(0);
            reg->tap("btnPic1");
        }
    }

    void print() const
    {
        for (const auto& [name, bare] : floors) {
            printFigure(name + "_vs_floor", without.at(name).median() / bare.milliseconds.median());
            printFigure(name + "_floor_ms", bare.milliseconds.median());
            printFigure(name + "_floor_syncs", bare.syncs.median());
            printFigure(name + "_floor_signatures", bare.signatures.median());
            if (plain.db().source().engine == Engine::PostgreSql)
                printFigure(name + "_floor_rows", bare.rows.median());
        }
        for (const auto& [name, samples] : with)
            printWithHistory(name, samples, without.at(name));
        printFigure("book_p99_ms", with.at("book").quantile(0.99));
        for (const char* name : {"open_table", "book", "saldo", "pay", "pay30"})
            printFigure(std::string(name) + "_round_trips", trips.at(name).median());
        if (networkTrips.at("pay").median() > 0) {
            for (const char* name : {"open_table", "book", "saldo", "pay", "pay30"})
                printFigure(std::string(name) + "_network_round_trips", networkTrips.at(name).median());
            for (const auto& [name, bare] : floors)
                printFigure(name + "_floor_network_round_trips", bare.networkTrips.median());
        }
        printFigure("book_statements", statements.at("book").median());
        printFigure("pay_statements", statements.at("pay").median());
        for (const auto& [name, samples] : paintMilliseconds) {
            if (name == "pay")
                continue; // its tap is pay_view's
            printFigure(name + "_paint_ms", samples.median());
            printFigure(name + "_paint_share", paintShare.at(name).median());
        }
    }

private:
    static TapCost findBill(BenchRegister& reg)
    {
        const Value number = reg.db().value("SELECT Rechnungsnr FROM tbl_bestellungen ORDER BY ID DESC LIMIT 1");
        type(reg.window(), "txtBonnr", number.text());
        const TapCost cost = reg.tap("cmdSearch");
        if (!isEnabled(reg.window(), "cmdPrint"))
            throw std::runtime_error("the bill was not found");
        return cost;
    }

    /// Takes the step on both registers, now one first and now the other. Returns its cost without the history.
    TapCost time(const std::string& name, const std::function<TapCost(BenchRegister&)>& step)
    {
        const bool historyFirst = ++turns[name] % 2 == 0;
        if (historyFirst)
            with[name].add(step(history).milliseconds);
        const TapCost cost = step(plain);
        without[name].add(cost.milliseconds);
        trips[name].add(double(cost.traffic.roundTrips));
        networkTrips[name].add(double(cost.networkTrips));
        statements[name].add(double(cost.traffic.statements));
        paintMilliseconds[name].add(cost.painting.milliseconds);
        paintShare[name].add(cost.painting.share);
        if (!historyFirst)
            with[name].add(step(history).milliseconds);
        plain.expectMessages(0);
        history.expectMessages(0);
        return cost;
    }

    void timeKey(const std::string& name, const QString& key)
    {
        time(name, [&](BenchRegister& reg) { return reg.tap(key); });
    }

    void timeFloor(const std::string& name, const TapCost& cost)
    {
        FloorSamples& bare = floors[name];
        const qint64 tripsBefore = Relay::roundTripsSoFar();
        bare.milliseconds.add(floor.millisecondsFor(cost.work));
        bare.networkTrips.add(double(Relay::roundTripsSoFar() - tripsBefore));
        bare.syncs.add(double(cost.work.syncs));
        bare.signatures.add(double(cost.work.signatures));
        bare.rows.add(double(cost.work.rows));
    }

    BenchRegister& plain;
    BenchRegister& history;
    Floor& floor;
    std::map<std::string, int> turns;
    std::map<std::string, Samples> with;
    std::map<std::string, Samples> without;
    std::map<std::string, FloorSamples> floors;
    std::map<std::string, Samples> trips;             ///< of the register without the history
    std::map<std::string, Samples> statements;        ///< likewise
    std::map<std::string, Samples> networkTrips;      ///< likewise, seen by the relay
    std::map<std::string, Samples> paintMilliseconds; ///< likewise
    std::map<std::string, Samples> paintShare;        ///< likewise
};

} // namespace

void prepareEvening(BenchRegister& reg)
{
    addDayOfTrade(reg);
    reg.logIn(headWaiterPin);
    for (int table = servedTable + 1; table <= lastOccupiedTable; ++table) {
        reg.openTable(table);
        for (int line = 1; line <= linesPerBill; ++line)
            reg.book(line);
        reg.tap("btnPic1");
    }
}

void measureTaps(BenchRegister& plain, BenchRegister& history, Floor& floor, int rounds)
{
    TapRun run(plain, history, floor);
    plain.countWrites(true);
    for (int round = 0; round < rounds; ++round)
        run.playRound();
    plain.countWrites(false);
    for (int bill = 0; bill < longBills; ++bill)
        run.payLongBill();
    run.print();
}

} // namespace morvel
