#include "simulation/actions.h"

#include "core/setting_keys.h"

namespace morvel::simulation {
namespace {

constexpr const char* grid = "MSFlexDefault";
constexpr const char* keypad = "cmd1allClear";
constexpr int seatColumn = 1;
constexpr int nameColumn = 3;
constexpr int payColumn = 5;

int rowOf(Stage& stage, const Item& item)
{
    return int(columnOf(stage.window(), grid, nameColumn).indexOf(item.name));
}

Items takeWhere(Order& order, const std::function<bool(const Item&)>& wanted)
{
    Items taken;
    std::ranges::copy_if(order.items, std::back_inserter(taken), wanted);
    std::erase_if(order.items, wanted);
    return taken;
}

/// The key marks and unmarks by turns, whatever the list shows.
void unmarkAll(Stage& stage)
{
    stage.tap("cmdAllSelect");
    if (columnOf(stage.window(), grid, 0).contains("þ"))
        stage.tap("cmdAllSelect");
}

Items markByName(Stage& stage, Order& order, const QString& first)
{
    QStringList chosen{first};
    for (const Item& item : order.items) {
        if (stage.dice.chance(35))
            chosen << item.name;
    }
    unmarkAll(stage);
    const QStringList names = columnOf(stage.window(), grid, nameColumn);
    for (int row = 0; row < names.size(); ++row) {
        if (chosen.contains(names[row]))
            clickRow(stage.window(), grid, row);
    }
    return takeWhere(order, [&](const Item& item) { return chosen.contains(item.name); });
}

Items markUnits(Stage& stage, Item& item)
{
    const qint64 units = stage.dice.between(1, std::min<qint64>((item.quantity - 1) / one, 9));
    unmarkAll(stage);
    clickRow(stage.window(), grid, rowOf(stage, item), payColumn);
    stage.tapKeypad(keypad, QString::number(units));
    return {item.take(units * one)};
}

Items markSeat(Stage& stage, Order& order, const QString& seat)
{
    stage.tap("cmdSitzNr");
    stage.tapKeypad(keypad, seat);
    return takeWhere(order, [&](const Item& item) { return item.seat == seat; });
}

/// Marks what the next bill is for, and takes that off the order.
Items markItems(Stage& stage, Order& order)
{
    Dice& dice = stage.dice;
    const auto goods = namedOnce(order.items, &Item::isGoods);
    const auto several = namedOnce(order.items, [](const Item& item) { return item.quantity > one; });
    const auto seated = namedOnce(order.items, [](const Item& item) { return item.isGoods() && !item.seat.isEmpty(); });
    Items items;
    dice.play({
        {"pay: all that is open", 70, true, [&] { items = std::exchange(order.items, {}); }},
        {"split: by lines", 15, !goods.empty(), [&] { items = markByName(stage, order, dice.oneOf(goods)->name); }},
        {"split: by quantity", 15, !several.empty(), [&] { items = markUnits(stage, *dice.oneOf(several)); }},
        {"split: by seat", 20, !seated.empty(),
         [&] { items = markSeat(stage, order, QString(dice.oneOf(seated)->seat)); }},
    });
    return items;
}

/// The voucher that the register offers to leave a rest on: the largest.
Item* voucherWithExcess(Items& items, Cents total)
{
    Item* largest = nullptr;
    for (Item& item : items) {
        if (item.voucher && item.price < 0 && (!largest || item.price < largest->price))
            largest = &item;
    }
    return total < 0 ? largest : nullptr;
}

void keepRestOn(Item& item, Cents total)
{
    const Cents rest = std::min(-total, -item.price);
    item.price += rest;
    item.name = "Gutschein " + money(item.price);
    item.voucher->credit(rest);
}

void answerRestQuestion(Stage& stage, Items& items, Cents total)
{
    Item* item = voucherWithExcess(items, total);
    const bool keepsRest = stage.dice.sometimes("voucher: keep the rest at the checkout", 80, item);
    if (item)
        stage.dialogs.answer(keepsRest ? "ja" : "nein");
    if (keepsRest)
        keepRestOn(*item, total);
}

void tender(Stage& stage, Tender& how, const Items& items, Cents total)
{
    Dice& dice = stage.dice;
    const bool hasTwoRates = std::ranges::any_of(items, [](const Item& item) { return item.eatIn != item.takeAway; });
    if (dice.sometimes("pay: switch eat-in and take-away", hasTwoRates ? 50 : 5)) {
        how.eatIn = !how.eatIn;
        stage.tap(how.eatIn ? "chbImHaus" : "chbAusserHaus");
    }
    dice.note("pay: at the take-away rate", hasTwoRates && !how.eatIn);
    how.cash = !dice.sometimes("pay: by card", 40);
    if (!how.cash)
        stage.tapText("pbZahlungsmethode", "EC-Karte");
    how.tip = dice.sometimes("pay: with a tip", 30) ? dice.between(1, 60) * 10 : 0;
    if (how.tip > 0) {
        stage.tap("txtTrinkgeld");
        stage.tapKeypad(keypad, typed(how.tip));
    }
    if (dice.sometimes("pay: with change", 30, how.cash && total > 0)) {
        const Cents given = ((total + how.tip) / 1000 + 1) * 1000;
        stage.tap("txtBar");
        stage.tapKeypad(keypad, QString::number(given / 100));
        stage.expectShown("lblRest", money(given - total - how.tip));
    }
}

void payMarked(Stage& stage, const Order& order, Items items, Tender& how)
{
    const Cents marked = totalOf(items, order.discountPercent);
    stage.expectShown("lblTotal", money(marked));
    tender(stage, how, items, marked);
    answerRestQuestion(stage, items, marked);
    stage.takePrints();
    stage.tap(stage.dice.sometimes("pay: with a hospitality receipt", 12) ? "cmdBBonPrint" : "cmdBonPrint");
    if (stage.isOn(setting::Gastprotokoll))
        stage.tap("cmdSaveGast");
    stage.expectNoComplaint();
    const PaidBill& bill = stage.ledger.pay(order, items, how);
    expectReceipt(bill.number, stage.takePrints(), totalOf(items, order.discountPercent) + how.tip);
}

/// They take the place of the slip.
void printTalons(Stage& stage, Order& order, bool drinks)
{
    stage.tap(drinks ? "cmdGetrenntPrint" : "cmdGetrenntPrint1");
    for (Item& item : order.items) {
        if (item.isGoods() && item.drink == drinks) {
            item.markSent();
            item.onTalon = true;
        }
    }
}

void changeSeat(Stage& stage, Item& item)
{
    item.seat = QString::number(stage.dice.between(1, 3));
    clickRow(stage.window(), grid, rowOf(stage, item), seatColumn);
    stage.tapKeypad(keypad, item.seat);
}

void prepareBill(Stage& stage, Order& order)
{
    Dice& dice = stage.dice;
    if (dice.sometimes("customer: attach at the checkout", 8, !order.hasCustomer)) {
        stage.tap("cmdKunden");
        chooseCustomer(stage, order);
    }
    while (dice.sometimes("voucher: redeem at the checkout", 12, !usableVouchers(stage, order).empty()))
        redeemInCheckout(stage, order);
    const auto withoutTalon = namedOnce(
        order.items, [](const Item& item) { return item.isGoods() && item.quantity >= one && !item.onTalon; });
    if (dice.sometimes("pay: print talons", 3, !withoutTalon.empty() && !stage.isOn(setting::SaldoTalon)))
        printTalons(stage, order, dice.oneOf(withoutTalon)->drink);
    if (const auto goods = namedOnce(order.items, &Item::isGoods);
        dice.sometimes("split: change a seat", 6, !goods.empty()))
        changeSeat(stage, *dice.oneOf(goods));
    if (dice.sometimes("pay: sort the list", 3))
        clickHeader(stage.window(), grid, nameColumn);
}

} // namespace

void expectReceipt(const QString& number, const std::vector<CapturedJob>& prints, Cents total)
{
    QStringList all;
    for (const CapturedJob& job : prints) {
        const QStringList lines = job.lines();
        all << lines;
        const bool hasTotal =
            lines.contains("Gesamt EUR: " + money(total)) || lines.contains("Summe EUR: " + money(total));
        if (hasTotal && !lines.filter(number).isEmpty())
            return;
    }
    fault("no print shows " + number + " with a total of " + money(total) + ":\n" + all.join(u'\n'));
}

void checkOut(Stage& stage, Order& order)
{
    stage.tap(stage.dice.oneOf(std::array{"cmdRechnung", "cmdBestellSplitt2", "btnPic6"}));
    prepareBill(stage, order);
    Tender how{.eatIn = order.table != 0 || order.kind != Order::Kind::TakeAway};
    do {
        const Items items = markItems(stage, order);
        payMarked(stage, order, items, how);
        if (order.items.empty() || stage.isOn(setting::LogoffAfterBon))
            return;
    } while (order.canBePaid() && !stage.dice.sometimes("split: leave the rest open", 25));
    stage.tap("cmdExit");
    stage.expectListed(order);
}

void settleAllAtExit(Stage& stage)
{
    stage.handTo(admin);
    stage.tapAndAnswer("btnPicExit", "ja");
    stage.tap("cmdAllBonSave");
    stage.tap("cmdExit");
    // The order of these bills is the program's, so their numbers are not known and nobody returns to them.
    for (Order& order : std::exchange(stage.ledger.orders, {})) {
        while (Item* voucher = voucherWithExcess(order.items, order.total()))
            keepRestOn(*voucher, order.total());
        stage.ledger.pay(order, order.items, {.eatIn = order.kind != Order::Kind::TakeAway});
        stage.ledger.bills.pop_back();
    }
    stage.returnToTables();
}

} // namespace morvel::simulation
