#include "simulation/actions.h"

namespace morvel::simulation {
namespace {

void select(Stage& stage, const Item& item)
{
    clickRow(stage.window(), "LvWare", item.name);
}

void removeToppings(Stage& stage, Item& item)
{
    select(stage, item);
    stage.tap("cmdArtikelEdit");
    while (!rowsOf(stage.window(), "lvDefault").isEmpty()) {
        clickRow(stage.window(), "lvDefault", 0);
        stage.tap("cmdZutatenDelete");
    }
    stage.tap("cmdExit");
    item.price -= std::exchange(item.surcharges, 0);
}

void addTopping(Stage& stage, Item& item)
{
    std::vector<Topping> toppings = stage.restaurant.toppings;
    std::erase_if(toppings, [&](const Topping& topping) { return topping.forDrinks != item.drink; });
    const Topping topping = stage.dice.oneOf(toppings);
    const bool extra = topping.extra > 0 && stage.dice.chance(70);
    stage.tap("cmdArtikelEdit");
    stage.tapText("pbZutaten", topping.name);
    if (extra || topping.plain == 0)
        stage.tap(extra ? "cmdZutatenText2" : "cmdZutatenText1");
    stage.tap(extra ? "cmdZutatenPreis(1)" : "cmdZutatenPreis(0)");
    stage.tap("cmdExit");
    item.surcharges += extra ? topping.extra : topping.plain;
    item.price += extra ? topping.extra : topping.plain;
    if (stage.dice.sometimes("change: remove the ingredients", 10))
        removeToppings(stage, item);
}

void addTalonText(Stage& stage, Item&)
{
    stage.tap("cmdTalontext");
    stage.enter("txtFreeText", "gut durch");
    stage.tap("cmdSaveFreeText");
}

void grantHappyHour(Stage& stage, Item& item)
{
    stage.tapWithRight("cmdHH");
    item.price = std::exchange(item.happyHourOffer, 0) + item.surcharges;
}

void raiseQuantity(Stage& stage, Item& item)
{
    stage.tap("cmdMengePlus");
    item.quantity += one;
}

void lowerQuantity(Stage& stage, Item& item)
{
    if (item.sent == 0) {
        stage.tap("cmdMengeMinus");
    } else {
        stage.tapWithRight("cmdMengeMinus");
        stage.confirmVoid();
    }
    item.take(one);
}

/// Every open line of that voucher goes, on whichever order.
void giveVoucherBack(Stage& stage, Item& item)
{
    stage.dialogs.answer("ja");
    stage.tapWithRight("cmdArtDelete");
    GiftVoucher* voucher = item.voucher;
    for (Order& order : stage.ledger.orders) {
        for (const Item& line : order.items)
            voucher->credit(line.voucher == voucher ? -line.amount() : 0);
        std::erase_if(order.items, [&](const Item& line) { return line.voucher == voucher; });
    }
}

void removeCustomer(Stage& stage, Order& order)
{
    stage.tapAndAnswer("cmdNewKunde", "ja");
    order.hasCustomer = false;
    order.discountPercent = 0;
}

Regular createCustomer(Stage& stage)
{
    const Regular created{QString::number(20001 + stage.restaurant.regulars.size()), int(stage.dice.between(0, 20))};
    stage.tap("cmdNeuKunde");
    stage.enter("txtKundenNr", created.card);
    stage.enter("txtKKarte", created.card);
    stage.enter("txtKKontaktperson", "Jörg \"Joe\" O'Weiß; Söhne");
    stage.enter("txtKRabatt", QString::number(created.discountPercent));
    stage.tap("cmdKSave");
    return stage.restaurant.regulars.emplace_back(created);
}

} // namespace

void chooseCustomer(Stage& stage, Order& order)
{
    Regular customer = stage.dice.oneOf(stage.restaurant.regulars);
    if (stage.dice.sometimes("customer: create", 15, stage.waiter == &anna))
        customer = createCustomer(stage);
    else
        stage.tapKeypad("cmdZClear", customer.card);

    if (stage.dice.sometimes("customer: type another discount", 15, customer.discountPercent > 0)) {
        customer.discountPercent = int(stage.dice.between(1, 100));
        stage.enter("txtKARabatt", QString::number(customer.discountPercent));
    }
    stage.tap("cmdBarOK");
    order.hasCustomer = true;
    order.discountPercent = customer.discountPercent;
}

void voidItem(Stage& stage, Order& order, const Item* item)
{
    select(stage, *item);
    stage.tapWithRight("cmdArtDelete");
    if (item->sent != 0)
        stage.confirmVoid();
    else
        stage.ledger.period.voidedAtOnce += item->amount();
    order.remove(item);
}

void changeOrder(Stage& stage, Order& order)
{
    const auto onItem = [&](const char* name, int weight, const std::function<bool(const Item&)>& wanted,
                            const std::function<void(Stage&, Item&)>& change) {
        const std::vector<Item*> items = namedOnce(order.items, wanted);
        return Action{name, weight, !items.empty(), [&stage, items, change] {
                          Item* item = stage.dice.oneOf(items);
                          select(stage, *item);
                          change(stage, *item);
                      }};
    };
    const auto sent = [](const Item& item) { return item.sent != 0; };
    const auto unsent = [](const Item& item) { return item.sent == 0 && !item.voucher; };
    const auto several = [](auto which) { return [which](const Item& it) { return which(it) && it.quantity > one; }; };
    const auto remove = [&order](Stage& at, Item& item) { voidItem(at, order, &item); };
    const auto addCustomer = [&] {
        stage.tap("cmdNewKunde");
        chooseCustomer(stage, order);
    };
    stage.dice.play({
        onItem("change: ingredient", 12, &Item::isGoods, addTopping),
        onItem("change: talon text", 3, &Item::isGoods, addTalonText),
        onItem("change: happy-hour key", 15, &Item::happyHourOffer, grantHappyHour),
        onItem(
            "change: one more", 8, [](const Item& item) { return item.isGoods() && item.quantity > 0; }, raiseQuantity),
        onItem("change: one less", 8, several(unsent), lowerQuantity),
        onItem("void: an unsent line", 8, unsent, remove),
        onItem("void: a sent line", 12, sent, remove),
        onItem("void: one unit of a sent line", 15, several(sent), lowerQuantity),
        onItem("voucher: give back from the order", 20, &Item::voucher, giveVoucherBack),
        {"customer: attach on the order screen", 10, !order.hasCustomer, addCustomer},
        {"customer: remove", 15, order.hasCustomer, [&] { removeCustomer(stage, order); }},
        {"voucher: redeem on the order screen", 15, !usableVouchers(stage, order).empty(),
         [&] { redeemOnOrderScreen(stage, order); }},
    });
    stage.expectListed(order);
}

} // namespace morvel::simulation
