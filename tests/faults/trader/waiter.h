#pragma once

#include "core/amounts.h"
#include "core/db/value.h"

#include <QRandomGenerator>

#include <functional>
#include <vector>

namespace morvel {

struct BookedReceipt;
struct Register;

/// Does at random what a waiter does, through the operations that the screens call. All waiters crowd round the same
/// few tables and vouchers, and hesitate between reading and acting, so that what they have read is often stale.
class Waiter {
public:
    /// The seed also makes the marks of this waiter's lines, so no two runs on one database may share it.
    Waiter(Register& reg, unsigned seed, bool closesDays);

    /// Opens a table, whoever holds it, does a few things and leaves.
    void visitTable();

private:
    struct OwnBill {
        Id id;
        Cents total;
    };

    void attempt(const std::function<void()>& step);
    void act();
    void book();
    void send();
    void move();
    void voidLine();
    void pay();
    void cancelBill();
    void issueVoucher();
    void redeemVoucher();
    void deposit();
    void closeDay();

    void confirm(const BookedReceipt& receipt, Cents total);
    void hesitate();
    int upTo(int count) { return 1 + random.bounded(count); }
    bool oneIn(int count) { return upTo(count) == 1; }

    template <class Item>
    const Item& anyOf(const std::vector<Item>& items)
    {
        return items[upTo(static_cast<int>(items.size())) - 1];
    }

    Register& reg;
    const unsigned seed;
    const bool closesDays;
    QRandomGenerator random;
    int linesBooked = 0;
    std::vector<OwnBill> cancellable;
};

} // namespace morvel
