#pragma once

#include "simulation/order.h"

#include <deque>
#include <list>

namespace morvel::simulation {

/// An amount by the way it was paid.
struct ByMethod {
    Cents cash = 0;
    Cents card = 0;

    void add(bool inCash, Cents amount) { (inCash ? cash : card) += amount; }
    Cents both() const { return cash + card; }
};

/// What a closing must report. Sales are net of discounts and refunds; tips and vouchers are no sales.
struct Tally {
    Cents startCash = 0;
    ByMethod sales = {};
    ByMethod tips = {};
    ByMethod vouchersSold = {};
    ByMethod vouchersRefunded = {};
    ByMethod vouchersRedeemed = {};
    std::map<Vat, Cents> gross = {};
    std::map<Vat, qint64> vatInMilliCents = {}; ///< line by line as the journal keeps it, to five places
    Cents discounts = 0;
    Cents deposits = 0;
    Cents withdrawals = 0;
    Cents cancelled = 0;
    Cents voidedAtOnce = 0;
    int bills = 0;    ///< without cancellations and cash movements
    int receipts = 0; ///< with them

    /// What came into the drawer and onto the card terminal.
    ByMethod takings() const;
    Cents drawer() const { return startCash + takings().cash; }
};

/// How the guests pay.
struct Tender {
    bool cash = true;
    bool eatIn = true;
    Cents tip = 0;
};

/// A bill that was paid, less what has been taken back since.
struct PaidBill {
    QString number;
    Tender tender;
    Order order; ///< its items are those that still stand, the tip among them
    Items paid;
    std::map<Vat, Cents> discount;
    std::map<Vat, Cents> discountLeft;
};

/// The simulation's own books, kept from what the waiters tapped and never from what the program shows.
class Ledger {
public:
    std::list<Order> orders; ///< in the order of their opening
    std::deque<PaidBill> bills;
    std::deque<GiftVoucher> vouchers;
    Tally period;
    std::vector<Tally> closings;

    Order* orderAt(int table);
    void forgetEmptyOrders();
    QString lastReceiptNumber() const;

    /// The caller has taken the items off the order.
    PaidBill& pay(const Order& order, const Items& items, const Tender& tender);
    /// Refunds one item, or all that stand; gives the amount that the guest gets back.
    Cents cancel(PaidBill& bill, const Item* only = nullptr);
    /// Takes back the discount at one rate; the guest pays it after all, so the amount is negative.
    Cents cancelDiscount(PaidBill& bill, Vat vat);
    Cents reactivate(PaidBill& bill, int table, const Waiter* holder);

    GiftVoucher& sellVoucher(Cents amount, bool cash);
    void refundVoucher(GiftVoucher& voucher, bool cash);
    /// A deposit, or a withdrawal when negative.
    void moveCash(Cents amount);
    void close();

private:
    Cents takeBack(PaidBill& bill, const Item* only);
    void book(const Item& item, const Tender& tender, int sign);
    void bookSale(Vat vat, Cents amount, bool cash);
    void bookDiscount(Vat vat, Cents amount, bool cash);
    void drawReceipt();

    int receiptCount = 0;
};

} // namespace morvel::simulation
