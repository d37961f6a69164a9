#pragma once

#include "simulation/figures.h"

#include <QTime>

#include <vector>

namespace morvel {
class Database;
}

namespace morvel::simulation {

/// An entry of the menu.
struct Dish {
    QString plu;
    QString name;
    QString category;
    bool drink = false;
    Cents price = 0; ///< 0: it is asked for
    Vat eatIn = Vat::General;
    Vat takeAway = Vat::General;
    bool asksForSideDish = false;
    Cents happyHourPrice = 0; ///< 0: it has no happy hour
};

/// An ingredient with the prices on its first two keys.
struct Topping {
    QString name;
    bool forDrinks = false;
    Cents plain = 0;
    Cents extra = 0;
};

/// A table of the floor plan; the numbered grid has one of the same number.
struct DiningTable {
    int number = 0;
    QString name;
    QString level;
};

/// A customer with a card.
struct Regular {
    QString card;
    int discountPercent = 0;
};

/// An operator of the sample, as its README lists them.
struct Waiter {
    const char* name;
    const char* pin;
};
inline constexpr Waiter admin{"Maria Lindner", "2222"};
inline constexpr Waiter anna{"Anna Berger", "3333"};
inline constexpr Waiter jonas{"Jonas Keller", "4444"};
inline constexpr Waiter lena{"Lena Vogt", "5555"};

/// What the staff know by heart. It is read from the master data once, before anything is sold.
struct Restaurant {
    explicit Restaurant(Database& db);

    const DiningTable& table(int number) const { return tables.at(number - 1); }
    static bool isHappyHour(QTime time) { return time > QTime(17, 0) && time < QTime(19, 0); }

    std::vector<Dish> menu;
    std::vector<Topping> toppings;
    std::vector<DiningTable> tables;
    std::vector<Regular> regulars;
};

} // namespace morvel::simulation
