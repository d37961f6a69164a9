#include "simulation/actions.h"

#include "core/records/open_tables.h"
#include "core/setting_keys.h"

#include <QRegularExpression>

namespace morvel::simulation {
namespace {

constexpr int nameColumn = 3;

/// "2 Pils 0,3 l" for each name, sorted.
QString listOf(const std::map<QString, Quantity>& quantities)
{
    QStringList entries;
    for (const auto& [name, quantity] : quantities) {
        if (quantity != 0)
            entries << quantityText(quantity) + u' ' + name;
    }
    return entries.join("; ");
}

/// The kitchen and the counter must each hear of their items exactly once.
void expectSlips(const Order& order, const std::vector<CapturedJob>& slips)
{
    static const QRegularExpression ordered(R"(^([\d,]+) x (.+)$)");
    for (const bool drinks : {false, true}) {
        const QString printer = drinks ? "folder:theke" : "folder:kueche";
        std::map<QString, Quantity> due;
        std::map<QString, Quantity> printed;
        QStringList lines;
        for (const CapturedJob& slip : slips)
            lines << (slip.device == printer ? slip.lines() : QStringList());
        for (const QString& line : lines) {
            if (const auto match = ordered.match(line); match.hasMatch() && !line.endsWith(u'%')) // not the discount
                printed[match.captured(2)] += qRound64(match.captured(1).replace(u',', u'.').toDouble() * one);
        }
        for (const Item& item : order.items) {
            if (item.drink != drinks || item.unsent() == 0)
                continue;
            if (item.isGoods())
                due[item.name] += item.unsent();
            else if (lines.filter(item.name).isEmpty())
                fault("the slip lacks the text " + item.name);
        }
        expectText("the slip on " + printer, listOf(printed), listOf(due));
    }
}

Order& targetOfMove(Stage& stage, const Order& source)
{
    std::vector<Order*> own;
    for (Order& order : stage.ledger.orders) {
        // Vouchers of equal value on one order could not be told apart.
        if (&order != &source && order.table != 0 && order.holder == stage.waiter && order.vouchers() == 0)
            own.push_back(&order);
    }
    if (stage.dice.sometimes("move: onto an occupied table", 40, !own.empty()))
        return *stage.dice.oneOf(own);
    const int table = stage.dice.oneOf(stage.freeTables());
    return stage.ledger.orders.emplace_back(
        Order{Order::Kind::Table, table, source.holder, {}, source.hasCustomer, source.discountPercent});
}

bool movesInUnits(const Item& item)
{
    return item.quantity > 0 && item.quantity % one == 0;
}

/// Each unit becomes a line of its own.
void moveRow(Item& item, Order& target)
{
    target.items.push_back(movesInUnits(item) ? item.take(one) : std::exchange(item, {.quantity = 0}));
}

} // namespace

void send(Stage& stage, Order& order)
{
    stage.takePrints();
    stage.tap("cmdSaldo");
    expectSlips(order, stage.takePrints());
    for (Item& item : order.items) {
        item.markSent();
        item.onTalon = item.onTalon || stage.isOn(setting::SaldoTalon);
    }
}

void printInterimBill(Stage& stage, const Order& order)
{
    stage.takePrints();
    stage.tap("cmdZwRechnung");
    expectReceipt("Zwischenrechnung", stage.takePrints(), order.total());
}

void moveItems(Stage& stage, Order& order)
{
    Order& target = targetOfMove(stage, order);
    const std::vector<Item*> single = namedOnce(order.items, &Item::isGoods);
    stage.tapWithRight("cmdTischUmbuchen");
    if (stage.dice.sometimes("move: a part of the order", 55, !single.empty())) {
        Item* item = stage.dice.oneOf(single);
        const QStringList names = columnOf(stage.window(), "MSFlexDefault", nameColumn);
        qsizetype row = -1;
        for (qint64 left = movesInUnits(*item) ? stage.dice.between(1, item->quantity / one) : 1; left > 0; --left) {
            row = names.indexOf(item->name, row + 1);
            clickRow(stage.window(), "MSFlexDefault", int(row));
            moveRow(*item, target);
        }
        if (item->quantity == 0)
            order.remove(item);
    } else {
        stage.tap("cmdAllSelect");
        for (Item& item : std::exchange(order.items, {})) {
            do
                moveRow(item, target);
            while (item.quantity != 0);
        }
    }
    stage.chooseTable(target.table);
    stage.tap("cmdTischSplitt");
    if (order.items.empty())
        return;
    stage.tap("cmdExit");
    stage.expectListed(order);
}

void handOverTable(Stage& stage, Order& order)
{
    order.holder = stage.waiter == &anna ? &jonas : stage.waiter == &jonas ? &lena : &anna;
    stage.tap("btnPic5");
    stage.tap("cmdTischUebergeben");
    const QString list = stage.hasFloorPlan() ? "lvUserEbeneOrder" : "lvTischUser";
    const QStringList tables = columnOf(stage.window(), list, stage.hasFloorPlan() ? 2 : 1);
    const auto row =
        std::ranges::find(tables, stage.nameOfTable(order.table), [](auto name) { return name.trimmed(); });
    tickRow(stage.window(), list, int(row - tables.begin()));
    choose(stage.window(), "ComboUser", order.holder->name);
    stage.tap("cmdTUebergeben");
}

void takeOverTable(Stage& stage, Order& order)
{
    stage.open(order);
    stage.tapAndAnswer("cmdAllSelect", "ja");
    order.holder = stage.waiter;
}

void reserveTable(Stage& stage)
{
    stage.tap("btnPic5");
    stage.tap("cmdTischReservieren");
    choose(stage.window(), "ComboTischReserv", stage.nameOfTable(stage.dice.oneOf(stage.restaurant.tables).number));
    choose(stage.window(), "ComboReservierenVon", "20:00");
    choose(stage.window(), "ComboReservierenBis", "22:00");
    stage.enter("txtReservName", "Familie Roth");
    stage.tap("cmdReservieren");
}

} // namespace morvel::simulation
