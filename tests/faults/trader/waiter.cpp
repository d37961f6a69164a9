#include "faults/trader/waiter.h"

#include "closing/closing_run.h"
#include "core/failure.h"
#include "core/records/open_tables.h"
#include "core/records/void_reasons.h"
#include "core/records/vouchers.h"
#include "fiscal/bookings/cash_movement.h"
#include "fiscal/bookings/payment.h"
#include "printing/documents/layout.h"
#include "register/checkout/checkout.h"
#include "register/checkout/pay_bon.h"
#include "register/order_entry/line_booking.h"
#include "register/order_entry/order_opening.h"
#include "register/order_entry/register.h"
#include "register/order_entry/table_access.h"
#include "register/order_handling/bill_voids.h"
#include "register/order_handling/item_move.h"
#include "register/order_handling/line_voids.h"
#include "register/order_handling/saldo.h"
#include "vouchers_customers/voucher_redemption.h"
#include "vouchers_customers/voucher_sale.h"

#include <QThread>

#include <iostream>

namespace morvel {
namespace {

constexpr int tableCount = 3;
constexpr int longestHesitationMicroseconds = 4000;
constexpr int pauseAfterFailureMilliseconds = 20;

/// One write per line, so that a kill cuts none in two.
void report(const QString& line)
{
    std::cout << (line.simplified() + u'\n').toStdString() << std::flush;
}

} // namespace

Waiter::Waiter(Register& reg, unsigned seed, bool closesDays)
    : reg(reg), seed(seed), closesDays(closesDays), random(seed)
{
}

void Waiter::visitTable()
{
    attempt([this] {
        const Id table = upTo(tableCount);
        if (accessToTable(reg, table) != TableAccess::Open)
            takeOverTable(reg, table);
        openNumberedTable(reg, table);
    });
    for (int left = upTo(6); left > 0 && reg.order.isOpen(); --left)
        attempt([this] { act(); });
    attempt([this] { closeOrder(reg); });
    if (closesDays && oneIn(5))
        attempt([this] { closeDay(); });
}

void Waiter::attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const DatabaseFailure& failure) {
        report("failed " + failure.message());
        QThread::msleep(pauseAfterFailureMilliseconds);
    } catch (const Failure& failure) {
        report("refused " + failure.message());
    }
}

void Waiter::act()
{
    static const std::vector<void (Waiter::*)()> steps = {
        &Waiter::book,       &Waiter::book,         &Waiter::book,          &Waiter::book,          &Waiter::book,
        &Waiter::book,       &Waiter::pay,          &Waiter::pay,           &Waiter::pay,           &Waiter::send,
        &Waiter::send,       &Waiter::move,         &Waiter::move,          &Waiter::voidLine,      &Waiter::voidLine,
        &Waiter::cancelBill, &Waiter::issueVoucher, &Waiter::redeemVoucher, &Waiter::redeemVoucher, &Waiter::deposit};
    (this->*anyOf(steps))();
}

void Waiter::book()
{
    static const std::vector<QString> plus = {"101", "104", "112", "201", "211"};
    ArticleChoice choice = chooseByPlu(reg.db, anyOf(plus), upTo(3), {}).value();
    const QString mark = QString("#%1-%2").arg(seed).arg(++linesBooked);
    choice.article.name = mark;
    report(QString("booking %1 %2").arg(mark).arg(choice.quantity));
    BookArtikel(reg, choice);
    report("booked " + mark);
}

void Waiter::send()
{
    if (ProcessSaldo(reg).isEmpty())
        report("sent");
}

void Waiter::move()
{
    MarkedRows grid;
    LoadUmbuchenGrid(reg, grid);
    std::vector<MarkRow> rows = grid.rows();
    std::erase_if(rows, [this](const MarkRow& row) { return row.isSubRow() || oneIn(2); });
    if (rows.empty())
        return;
    hesitate();
    MoveMarkedItems(reg, rows, {reg.order.lngBonID % tableCount + 1});
    report("moved");
}

void Waiter::voidLine()
{
    const std::vector<OrderLine> lines = linesOfOrder(reg.db, reg.order.lngBonID);
    if (lines.empty())
        return;
    const OrderLine& line = anyOf(lines);
    const VoidReason reason = allVoidReasons(reg.db).front();
    hesitate();
    if (paysByVoucher(line.kind()))
        return voidVoucherLine(reg, line);
    if (line.sentQuantity == 0)
        voidAtOnce(reg, line);
    else if (mayVoidUnitOf(reg, line))
        voidSentUnit(reg, line, reason);
    else
        voidSentLine(reg, line, reason);
    report("voided " + line.name);
}

void Waiter::pay()
{
    Checkout checkout(reg);
    checkout.open();
    if (!checkout.hasSomethingToPay())
        return;
    if (oneIn(3))
        checkout.grid().at(0).chosenQuantity = 1;
    checkout.chooseMethod(upTo(2) - 1);
    const BillChoices choices{.remainder = possibleRemainder(checkout)};
    hesitate();
    report("billing");
    const PaidBill paid = PayBon(reg, checkout, choices, [&](const PaidBill& booked) {
        confirm(booked.receipt, amountDue(checkout, choices));
        attempt([&] { printPaidBill(reg, booked, ReceiptLayout::Customer); });
    });
    cancellable.push_back({paid.receipt.billId, amountDue(checkout, choices)});
}

void Waiter::cancelBill()
{
    if (cancellable.empty())
        return;
    const OwnBill bill = cancellable.back();
    cancellable.pop_back();
    const VoidReason reason = allVoidReasons(reg.db).front();
    report("billing");
    confirm(StornoBill(reg, bill.id, reason).cancellation, -bill.total);
}

void Waiter::issueVoucher()
{
    const Cents value = 1000 * upTo(4);
    const PaymentMethod cash = findPaymentMethodByName(reg.db, cashMethodName).value();
    report("billing");
    confirm(sellVoucher(reg, {.value = fromCents(value)}, cash).receipt, value);
}

void Waiter::redeemVoucher()
{
    const Id oldest = reg.db.value("SELECT MIN(GSID) FROM TBL_GS WHERE GS_STATUS = ?", {VoucherStatus::Open}).integer();
    if (oldest == 0)
        return;
    hesitate();
    payWithVoucher(reg, oldest, oneIn(2) ? VoucherExcess::RedeemInFull : VoucherExcess::KeepOnVoucher);
    report("redeemed");
}

void Waiter::deposit()
{
    const Cents amount = upTo(5000);
    report("billing");
    confirm(SaveEinAusBon(reg, {CashDirection::Deposit, fromCents(amount)}), amount);
}

void Waiter::closeDay()
{
    report(QString("closed %1").arg(RunZAbschlag(reg, ClosingPlace::Register)));
}

void Waiter::confirm(const BookedReceipt& receipt, Cents total)
{
    report(QString("billed %1 %2").arg(receipt.number).arg(total));
}

void Waiter::hesitate()
{
    QThread::usleep(upTo(longestHesitationMicroseconds));
}

} // namespace morvel
