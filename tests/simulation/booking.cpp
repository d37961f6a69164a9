#include "simulation/actions.h"

#include "widgets/controls.h"

namespace morvel::simulation {
namespace {

/// The items of one visit to an order.
class Round {
public:
    Round(Stage& stage, Order& order) : stage(stage), dice(stage.dice), order(order) {}

    void presetSeatAndCourse()
    {
        if (!isEnabled(stage.window(), "cmdSitz"))
            return; // the selected row is none that could have a seat
        if (dice.sometimes("book: on a seat", 25)) {
            seat = QString::number(dice.between(1, 3));
            stage.tapText("pb10Key", seat);
            stage.tap("cmdSitz");
        }
        if (!courseOn && dice.sometimes("book: for a course", 5)) {
            stage.tapText("pb10Key", QString::number(dice.between(1, 3)));
            stage.tap("cmdGang");
            courseOn = true;
        }
    }

    void bookOne()
    {
        const auto any = [this](const std::function<bool(const Dish&)>& wanted) {
            std::vector<Dish> dishes;
            std::ranges::copy_if(stage.restaurant.menu, std::back_inserter(dishes), wanted);
            return dice.oneOf(dishes);
        };
        const Dish dish = dice.oneOf(stage.restaurant.menu);
        dice.play({
            {"book: by key", 40, true, [&] { byKey(dish, 1); }},
            {"book: by key with a quantity", 15, true, [&] { byKey(dish, dice.between(2, 6)); }},
            {"book: by PLU", 12, true, [&] { byPlu(dish, dice.between(1, 3) * one); }},
            {"book: a fraction by PLU", 3, true, [&] { byPlu(dish, dice.between(1, 7) * one / 4); }},
            {"book: a cocktail", 8, true, [&] { byKey(any(&Dish::happyHourPrice), 1); }},
            {"book: a dish without a price", 2, true, [&] { byKey(any(std::not_fn(&Dish::price)), 1); }},
            {"book: a dish with two VAT rates", 4, true,
             [&] { byKey(any([](const Dish& other) { return other.eatIn != other.takeAway; }), 1); }},
            {"book: a free item", 6, true, [&] { freeItem(dice.between(1, 3) * one, dice.between(5, 2500)); }},
            {"book: a negative price", 1, true, [&] { freeItem(one, -dice.between(5, 300)); }},
            {"book: a negative quantity", 1, true, [&] { freeItem(-one, dice.between(5, 300)); }},
            {"book: a text line", 3, true, [&] { textLine(); }},
        });
    }

private:
    void byKey(const Dish& dish, qint64 count)
    {
        stage.tap(dish.drink ? "btnPic3" : "btnPic2");
        stage.tapText("pbCat1Group", dish.category);
        if (count > 1) {
            stage.tapText("pb10Key", QString::number(count));
            stage.tap("cmdMenge");
        }
        stage.tapText("pbCat1Prod", dish.name);
        answerDialogsOf(dish, count * one);
    }

    void byPlu(const Dish& dish, Quantity quantity)
    {
        stage.tap("cmdPLU");
        stage.enter("txtPLUNr", dish.plu);
        stage.enter("txtPLUMenge", quantityText(quantity));
        stage.tap("cmdPLUDone");
        answerDialogsOf(dish, quantity);
        stage.tap("cmdPLUExit");
    }

    void answerDialogsOf(const Dish& dish, Quantity quantity)
    {
        Item item{Item::Kind::Dish, dish.name, dish.price, quantity, dish.eatIn, dish.takeAway, dish.drink};
        const bool happy = dish.happyHourPrice != 0 && Restaurant::isHappyHour(stage.clock.now().time());
        (dice.note("book: in the happy hour", happy) ? item.price : item.happyHourOffer) = dish.happyHourPrice;
        if (dish.price == 0) {
            item.price = dice.between(590, 1990);
            stage.tapKeypad("cmdMinus", typed(item.price));
            stage.tap("cmdOK");
        }
        if (dice.sometimes("book: drop it at the side dishes", 8, dish.asksForSideDish))
            return stage.tap("cmdBeilageAbbrechen");
        if (dice.note("book: with a side dish", dish.asksForSideDish)) {
            stage.tap(indexedName("cmdBeilage", int(dice.between(0, 7))));
            stage.tap("cmdBeilageOK");
        }
        add(item);
    }

    void freeItem(Quantity quantity, Cents price)
    {
        const bool drink = dice.chance(50);
        const Vat vat = dice.oneOf(std::array{Vat::General, Vat::Reduced, Vat::NotTaxable});
        const Item item{Item::Kind::FreeItem, newName("Sonstiges"), price, quantity, vat, vat, drink};
        stage.tap(drink ? "btnPic3" : "btnPic2");
        stage.tap("cmdFreiProd");
        stage.enter("txtWare", item.name);
        stage.enter("txtMenge", quantityText(quantity));
        stage.enter("txtPreis", typed(price));
        stage.tapText("pbDiverse", QString::number(percentOf(vat)) + u'%');
        stage.tap("cmdOASave");
        add(item);
    }

    void textLine()
    {
        const Item item{.kind = Item::Kind::Text, .name = newName("Hinweis"), .quantity = 0};
        stage.tap("btnPic2");
        stage.tap("cmdExtraText");
        stage.enter("txtFreeText", item.name);
        stage.tap("cmdSaveFreeText");
        add(item);
    }

    /// No two are alike in a run.
    QString newName(const QString& word) const { return word + u' ' + QString::number(dice.trail.size()); }

    void add(Item item)
    {
        item.seat = seat;
        order.items.push_back(item);
    }

    Stage& stage;
    Dice& dice;
    Order& order;
    QString seat;
    bool courseOn = false;
};

} // namespace

void bookRound(Stage& stage, Order& order)
{
    Round round(stage, order);
    for (qint64 left = stage.dice.between(1, 4); left > 0 || order.items.empty(); --left) {
        round.presetSeatAndCourse();
        round.bookOne();
        stage.expectListed(order);
    }
}

} // namespace morvel::simulation
