#include "simulation/day.h"

#include "core/records/open_tables.h"
#include "core/setting_keys.h"
#include "simulation/actions.h"

namespace morvel::simulation {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t mostOpenOrders = 12;
constexpr Cents change = 20000;
constexpr std::chrono::seconds shiftLength = 4h;
const QTime lunchTime(11, 0);
const QTime dinnerTime(17, 30);

std::vector<Order*> ordersWhere(Stage& stage, const std::function<bool(const Order&)>& wanted)
{
    std::vector<Order*> found;
    for (Order& order : stage.ledger.orders) {
        if (wanted(order))
            found.push_back(&order);
    }
    return found;
}

/// A text cannot be paid, so an order with nothing else has to be voided.
void finish(Stage& stage, Order& order)
{
    if (order.canBePaid())
        return checkOut(stage, order);
    while (!order.items.empty())
        voidItem(stage, order, &order.items.back());
}

void visit(Stage& stage, Order& order)
{
    Dice& dice = stage.dice;
    const bool isNew = order.items.empty();
    stage.open(order);
    stage.expectListed(order);
    if (isNew || dice.chance(25))
        bookRound(stage, order);
    while (!order.items.empty() && dice.chance(isNew ? 25 : 35))
        changeOrder(stage, order);
    if (order.items.empty())
        return;
    dice.play({
        {"order: send", isNew ? 50 : 15, true, [&] { send(stage, order); }},
        {"order: leave unsent", 3, true, [] {}},
        {"order: interim bill", 3, order.canBePaid(), [&] { printInterimBill(stage, order); }},
        {"order: move", isNew ? 3 : 9, !stage.freeTables().empty(), [&] { moveItems(stage, order); }},
        {"order: check out", isNew ? 40 : 70, true, [&] { finish(stage, order); }},
    });
}

void receiveGuests(Stage& stage, Order::Kind kind)
{
    const int table = kind == Order::Kind::Table ? stage.dice.oneOf(stage.freeTables()) : 0;
    visit(stage, stage.ledger.orders.emplace_back(Order{kind, table, stage.waiter}));
}

void playOne(Stage& stage)
{
    using enum Order::Kind;
    Dice& dice = stage.dice;
    const Waiter* me = stage.waiter;
    const auto mine = ordersWhere(stage, [&](const Order& order) { return order.holder == me; });
    const auto myTables = ordersWhere(stage, [&](const Order& o) { return o.holder == me && o.kind == Table; });
    const auto others = ordersWhere(stage, [&](const Order& order) { return order.holder != me && order.table != 0; });
    const bool room = stage.ledger.orders.size() < mostOpenOrders;
    const bool plan = stage.hasFloorPlan();
    const Cents drawer = stage.ledger.period.drawer();
    dice.play({
        {"guests: at a table of the floor plan", 60, room && plan, [&] { receiveGuests(stage, Table); }},
        {"guests: at a table of the grid", 36, room && !plan, [&] { receiveGuests(stage, Table); }},
        {"guests: at the counter", 12, room && !plan, [&] { receiveGuests(stage, Counter); }},
        {"guests: for take-away", 12, room && !plan, [&] { receiveGuests(stage, TakeAway); }},
        {"guests: served again", 70, !mine.empty(), [&] { visit(stage, *dice.oneOf(mine)); }},
        {"guests: come back with a bill", 16, true, [&] { returnToBill(stage); }},
        {"voucher: sell", 8, true, [&] { sellVoucher(stage); }},
        {"voucher: refund", 1, me != &lena && !usableVouchers(stage, {}).empty(), [&] { refundVoucher(stage); }},
        {"cash: deposit", 1, true, [&] { moveCash(stage, dice.between(1, 10000)); }},
        {"cash: withdrawal", 2, drawer > 0, [&] { moveCash(stage, -dice.between(1, std::min(drawer, change))); }},
        {"table: hand over", 2, !myTables.empty(), [&] { handOverTable(stage, *dice.oneOf(myTables)); }},
        {"table: take over", 3, me == &anna && !others.empty(), [&] { takeOverTable(stage, *dice.oneOf(others)); }},
        {"table: reserve", 1, !plan, [&] { reserveTable(stage); }},
        {"staff: next waiter", 8, true,
         [&] {
             stage.handTo(*dice.oneOf(std::array{&anna, &anna, &jonas, &lena}));
         }},
    });
}

void finishOrders(Stage& stage, const std::function<bool(const Order&)>& wanted)
{
    for (auto open = ordersWhere(stage, wanted); !open.empty(); open = ordersWhere(stage, wanted)) {
        Order& order = *open.front();
        if (stage.waiter != order.holder)
            stage.handTo(*order.holder);
        stage.open(order);
        finish(stage, order);
        stage.returnToTables();
    }
}

/// Guests who are still there when the shift ends.
void seatLateGuests(Stage& stage)
{
    Order& order =
        stage.ledger.orders.emplace_back(Order{Order::Kind::Table, stage.dice.oneOf(stage.freeTables()), stage.waiter});
    stage.open(order);
    bookRound(stage, order);
    send(stage, order);
    stage.returnToTables();
}

/// They hold from the next login. Open tables stay, whichever way they are shown next.
void changeSettings(Stage& stage)
{
    const auto flag = [&stage](int percent) { return stage.dice.chance(percent) ? "1" : "0"; };
    stage.settings().SetINIValues({{setting::TischFunktion, stage.hasFloorPlan() ? "0" : "1"},
                                   {setting::StartWG, "1"},
                                   {setting::Gastprotokoll, flag(30)},
                                   {setting::ZProtokol, flag(50)},
                                   {setting::LogoffAfterBon, flag(10)},
                                   {setting::LogoffAfterOrder, flag(10)},
                                   {setting::SaldoTalon, flag(20)},
                                   {setting::CombineOrder, flag(50)},
                                   {setting::CombineZwischenrechnung, flag(50)},
                                   {setting::CombineRechnung, flag(50)},
                                   {setting::RModusZTBL, flag(70)}});
}

void playShift(Stage& stage, QTime opening, int bills)
{
    constexpr int actionsPerBill = 2;
    const qint64 usualPause = shiftLength.count() / (actionsPerBill * bills);
    stage.clock.set(std::max(stage.clock.now(), QDateTime(stage.clock.now().date(), opening)));
    if (stage.ledger.period.drawer() < change) {
        moveCash(stage, change);
        stage.returnToTables();
    }
    for (const int goal = stage.ledger.period.bills + bills; stage.ledger.period.bills < goal;) {
        stage.wait(std::chrono::seconds(stage.dice.between(0, 2 * usualPause)));
        stage.window()->setUpdatesEnabled(stage.dice.chance(10)); // painting everything would double the time
        playOne(stage);
        stage.returnToTables();
    }
    // The floor plan has no list of counter and take-away orders.
    finishOrders(stage, [](const Order& order) { return order.table == 0; });
    seatLateGuests(stage);
}

} // namespace

void playDay(Stage& stage, int bills, bool isLast)
{
    Dice& dice = stage.dice;
    stage.clock.set(QDateTime(stage.clock.now().date().addDays(1), lunchTime));
    stage.settings().SetINIValue(setting::TischFunktion, dice.chance(50) ? "0" : "1");
    changeSettings(stage);
    stage.restart();
    stage.returnToTables();

    playShift(stage, lunchTime, (bills + 1) / 2);
    if (dice.sometimes("closing: settle all orders at the exit", 40))
        settleAllAtExit(stage);
    changeSettings(stage);
    stage.handTo(anna);
    playShift(stage, dinnerTime, (bills + 1) / 2);

    if (!dice.sometimes("closing: with tables left open", 80))
        finishOrders(stage, [](const Order&) { return true; });
    stage.window()->setUpdatesEnabled(true);
    stage.wait(60s);
    const bool atRegister = dice.sometimes("closing: at the register", 50);
    if (atRegister)
        closeAtRegister(stage);
    if (dice.note("closing: in the office, with export", isLast || !atRegister)) {
        stage.wait(60s);
        closeInOffice(stage);
    }
}

} // namespace morvel::simulation
