#include "simulation/actions.h"

namespace morvel::simulation {
namespace {

void search(Stage& stage, const PaidBill& bill)
{
    stage.enter("txtBonnr", bill.number);
    stage.tap("cmdSearch");
}

void reprint(Stage& stage, const PaidBill& bill)
{
    search(stage, bill);
    stage.tap(stage.dice.chance(50) ? "cmdPrint" : "cmdBeleg");
    expectReceipt(bill.number, stage.takePrints(), totalOf(bill.paid, bill.order.discountPercent));
}

/// Voids the line of that name, or without one the whole bill. `enter` does the same in the ledger.
void cancel(Stage& stage, const PaidBill& bill, const QString& line, const std::function<Cents()>& enter)
{
    stage.tapWithRight("cmdFBonStorno");
    search(stage, bill);
    if (!line.isEmpty())
        clickRow(stage.window(), "lvSWare", line);
    stage.tap(line.isEmpty() ? "cmdBonStorno" : "cmdArtikelStorno");
    const bool printed = stage.confirmVoid();
    const Cents refund = enter();
    if (printed)
        expectReceipt(stage.ledger.lastReceiptNumber(), stage.takePrints(), -refund);
}

Action cancelItem(Stage& stage, PaidBill& bill, const char* name, int weight,
                  const std::function<bool(const Item&)>& wanted)
{
    const std::vector<Item*> items = namedOnce(bill.order.items, [&](const Item& item) {
        return wanted(item) && std::ranges::count(bill.paid, item.name, &Item::name) == 1; // voided ones are listed too
    });
    return {name, weight, !items.empty(), [&stage, &bill, items] {
                const Item* item = stage.dice.oneOf(items);
                cancel(stage, bill, item->name, [&] { return stage.ledger.cancel(bill, item); });
            }};
}

/// The first of the bill's discount lines, which all have the same name.
Action cancelDiscount(Stage& stage, PaidBill& bill)
{
    const auto first = std::ranges::find_if(bill.discount, [](const auto& share) { return share.second != 0; });
    const bool stands = first != bill.discount.end() && bill.discountLeft[first->first] != 0;
    return {"bill: void the discount", 3, stands, [&stage, &bill, first] {
                cancel(stage, bill, QString("K-Rabatt %1%").arg(bill.order.discountPercent),
                       [&] { return stage.ledger.cancelDiscount(bill, first->first); });
            }};
}

void reactivate(Stage& stage, PaidBill& bill)
{
    const int table = stage.dice.oneOf(stage.freeTables());
    search(stage, bill);
    stage.tapWithRight("cmdBonreaktivieren");
    stage.chooseTable(table);
    stage.tapAndAnswer("cmdReaktivieren", "ja");
    const Cents refund = stage.ledger.reactivate(bill, table, stage.waiter);
    expectReceipt(stage.ledger.lastReceiptNumber(), stage.takePrints(), -refund);
}

/// Plain bills are by far the most, and the others are where the faults hide.
PaidBill* pickBill(Stage& stage)
{
    std::vector<PaidBill*> lots;
    for (PaidBill& bill : stage.ledger.bills) {
        const bool partlyVoided = bill.order.items.size() < bill.paid.size();
        const bool special = bill.order.vouchers() > 0 || bill.order.discountPercent > 0 || partlyVoided;
        if (!bill.order.items.empty())
            lots.insert(lots.end(), special ? 6 : 1, &bill);
    }
    return lots.empty() ? nullptr : stage.dice.oneOf(lots);
}

} // namespace

void returnToBill(Stage& stage)
{
    PaidBill* bill = pickBill(stage);
    if (!bill)
        return;
    const bool hasGoods = std::ranges::any_of(bill->order.items, &Item::isGoods);
    stage.tap("btnPic5");
    stage.dice.play({
        {"bill: reprint", 3, true, [&] { reprint(stage, *bill); }},
        {"bill: cancel", 5, true, [&] { cancel(stage, *bill, {}, [&] { return stage.ledger.cancel(*bill); }); }},
        {"bill: reactivate", 6, hasGoods && !stage.freeTables().empty(), [&] { reactivate(stage, *bill); }},
        cancelItem(stage, *bill, "bill: void a line", 6, &Item::isGoods),
        cancelItem(stage, *bill, "bill: void the tip", 3,
                   [](const Item& item) { return item.kind == Item::Kind::Tip; }),
        cancelItem(stage, *bill, "bill: void a voucher", 3, &Item::voucher),
        cancelDiscount(stage, *bill),
    });
}

void moveCash(Stage& stage, Cents amount)
{
    stage.tap("btnPic5");
    stage.tapWithRight(amount > 0 ? "cmdEingabe" : "cmdAusgabe");
    stage.tapKeypad("imgEAClear", typed(std::abs(amount)));
    choose(stage.window(), "comboTax", stage.dice.oneOf(entriesOf(stage.window(), "comboTax")));
    stage.enter("txtEinAusBetreff", amount > 0 ? "Wechselgeld" : "Einkauf");
    stage.tap("cmdEinAusSave");
    stage.ledger.moveCash(amount);
}

} // namespace morvel::simulation
