#include "simulation/ledger.h"

#include <algorithm>

namespace morvel::simulation {
namespace {

constexpr int receiptDigits = 5;

Cents goodsAt(Vat vat, const Items& items, bool eatIn)
{
    Cents sum = 0;
    for (const Item& item : items)
        sum += item.isGoods() && (eatIn ? item.eatIn : item.takeAway) == vat ? item.amount() : 0;
    return sum;
}

} // namespace

ByMethod Tally::takings() const
{
    const auto sum = [this](Cents ByMethod::*way) {
        return sales.*way + tips.*way + vouchersSold.*way - vouchersRefunded.*way - vouchersRedeemed.*way;
    };
    return {sum(&ByMethod::cash) + deposits - withdrawals, sum(&ByMethod::card)};
}

Order* Ledger::orderAt(int table)
{
    const auto found = std::ranges::find(orders, table, &Order::table);
    return found == orders.end() ? nullptr : &*found;
}

void Ledger::forgetEmptyOrders()
{
    orders.remove_if([](const Order& order) { return order.items.empty(); });
}

QString Ledger::lastReceiptNumber() const
{
    return QString::number(receiptCount).rightJustified(receiptDigits, u'0');
}

PaidBill& Ledger::pay(const Order& order, const Items& items, const Tender& tender)
{
    drawReceipt();
    ++period.bills;
    const auto discount = discountOn(items, order.discountPercent, tender.eatIn);
    PaidBill& bill = bills.emplace_back(PaidBill{lastReceiptNumber(), tender, order, items, discount, discount});
    std::erase_if(bill.paid, [](const Item& item) { return item.kind == Item::Kind::Text; });
    if (tender.tip > 0)
        bill.paid.push_back({.kind = Item::Kind::Tip, .name = "Trinkgeld", .price = tender.tip});
    bill.order.items = bill.paid;
    if (order.table != 0)
        bill.order.kind = Order::Kind::Table;

    for (const Item& item : bill.paid) {
        book(item, tender, 1);
        if (item.leavesRest && item.voucher->state == GiftVoucher::State::Waiting)
            item.voucher->state = GiftVoucher::State::Open;
    }
    for (const auto& [vat, share] : discount)
        bookDiscount(vat, share, tender.cash);
    return bill;
}

Cents Ledger::cancel(PaidBill& bill, const Item* only)
{
    for (const Item& item : bill.order.items) {
        if (item.voucher && (!only || only == &item))
            item.voucher->credit(-item.amount());
    }
    return takeBack(bill, only);
}

Cents Ledger::cancelDiscount(PaidBill& bill, Vat vat)
{
    drawReceipt();
    const Cents refund = -std::exchange(bill.discountLeft[vat], 0);
    bookDiscount(vat, refund, bill.tender.cash);
    period.cancelled += refund;
    return refund;
}

Cents Ledger::reactivate(PaidBill& bill, int table, const Waiter* holder)
{
    Order& order = orders.emplace_back(bill.order);
    order.table = table;
    order.holder = holder;
    std::erase_if(order.items, [](const Item& item) { return item.kind == Item::Kind::Tip; });
    for (Item& item : order.items) {
        item.sent = item.happyHourOffer = 0;
        item.leavesRest = false;
        item.seat.clear();
    }
    return takeBack(bill, nullptr);
}

Cents Ledger::takeBack(PaidBill& bill, const Item* only)
{
    drawReceipt();
    const Cents before = period.takings().both();
    for (const Item& item : only ? Items{*only} : bill.order.items)
        book(item, bill.tender, -1);
    if (only)
        bill.order.remove(only);
    else
        bill.order.items.clear();

    // The guest keeps the discount on what the guest keeps.
    for (auto& [vat, left] : bill.discountLeft) {
        const Cents paid = goodsAt(vat, bill.paid, bill.tender.eatIn);
        const Cents kept = goodsAt(vat, bill.order.items, bill.tender.eatIn);
        const Cents lost = left == 0 ? 0 : left - divided(bill.discount[vat] * kept, paid);
        bookDiscount(vat, -lost, bill.tender.cash);
        left -= lost;
    }
    const Cents refund = before - period.takings().both();
    period.cancelled += refund;
    return refund;
}

GiftVoucher& Ledger::sellVoucher(Cents amount, bool cash)
{
    drawReceipt();
    ++period.bills;
    period.vouchersSold.add(cash, amount);
    return vouchers.emplace_back(GiftVoucher{lastReceiptNumber(), {}, amount});
}

void Ledger::refundVoucher(GiftVoucher& voucher, bool cash)
{
    drawReceipt();
    ++period.bills;
    period.vouchersRefunded.add(cash, std::exchange(voucher.balance, 0));
    voucher.state = GiftVoucher::State::Used;
}

void Ledger::moveCash(Cents amount)
{
    drawReceipt();
    (amount > 0 ? period.deposits : period.withdrawals) += std::abs(amount);
}

void Ledger::close()
{
    closings.push_back(period);
    period = {.startCash = period.drawer()};
}

void Ledger::book(const Item& item, const Tender& tender, int sign)
{
    const Cents amount = sign * item.amount();
    if (item.isGoods())
        bookSale(tender.eatIn ? item.eatIn : item.takeAway, amount, tender.cash);
    else if (item.kind == Item::Kind::Tip)
        period.tips.add(tender.cash, amount);
    else
        period.vouchersRedeemed.add(tender.cash, -amount);
}

void Ledger::bookSale(Vat vat, Cents amount, bool cash)
{
    period.sales.add(cash, amount);
    period.gross[vat] += amount;
    // The net is rounded to five places of a euro, and the VAT is what it leaves of the gross.
    period.vatInMilliCents[vat] += amount * 1000 - divided(amount * 1000 * 100, 100 + percentOf(vat));
}

void Ledger::bookDiscount(Vat vat, Cents amount, bool cash)
{
    bookSale(vat, -amount, cash);
    period.discounts += amount;
}

void Ledger::drawReceipt()
{
    ++receiptCount;
    ++period.receipts;
}

} // namespace morvel::simulation
