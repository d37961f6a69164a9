#pragma once

#include "simulation/restaurant.h"

#include <map>

namespace morvel::simulation {

/// A voucher as its owner sees it.
struct GiftVoucher {
    enum class State {
        Open,
        Used,   ///< spent or refunded
        Waiting ///< its rest can be used once the bill that it helps to pay is booked
    };

    QString number;
    QString code;
    Cents balance = 0;
    State state = State::Open;

    /// An amount comes back onto it.
    void credit(Cents amount);
};

/// What the waiter has put on an order.
struct Item {
    enum class Kind { Dish, FreeItem, Text, Voucher, Tip };

    Kind kind = Kind::Dish;
    QString name;
    Cents price = 0; ///< of one, surcharges included
    Quantity quantity = one;
    Vat eatIn = Vat::NotTaxable;
    Vat takeAway = Vat::NotTaxable;
    bool drink = false;
    Cents surcharges = 0;
    Cents happyHourOffer = 0; ///< what the happy-hour key would make of the price
    QString seat = {};
    Quantity sent = 0;
    bool onTalon = false;
    GiftVoucher* voucher = nullptr;
    bool leavesRest = false; ///< the voucher waits for this item to be paid

    Cents amount() const { return divided(price * quantity, one); }
    bool isGoods() const { return kind == Kind::Dish || kind == Kind::FreeItem; }
    /// What the kitchen or the counter has not heard of yet. A text counts as one.
    Quantity unsent() const;
    void markSent() { sent = quantity < 0 ? quantity : sent + unsent(); }
    /// Takes so many off, those already sent first.
    Item take(Quantity taken);
};

using Items = std::vector<Item>;

/// The discount, rounded once, with the share of each VAT key; the roundings go to the later keys.
std::map<Vat, Cents> discountOn(const Items& items, int percent, bool eatIn);
Cents totalOf(const Items& items, int discountPercent);

/// The items that a waiter can tell from all others by their name, and that `wanted` accepts.
std::vector<Item*> namedOnce(Items& items, const std::function<bool(const Item&)>& wanted);

/// An open order.
struct Order {
    enum class Kind { Table, Counter, TakeAway };

    Kind kind = Kind::Table;
    int table = 0; ///< a reactivated bill has one, whatever its kind
    const Waiter* holder = nullptr;
    Items items = {};
    bool hasCustomer = false;
    int discountPercent = 0;

    Cents total() const { return totalOf(items, discountPercent); }
    bool canBePaid() const;
    int vouchers() const;
    void remove(const Item* item) { items.erase(items.begin() + (item - items.data())); }
};

} // namespace morvel::simulation
