#include "register/checkout/pay_bon.h"

#include "core/db/transaction.h"
#include "core/records/open_tables.h"
#include "fiscal/bookings/payment.h"
#include "register/checkout/checkout.h"
#include "register/order_entry/bill_printing.h"
#include "register/order_entry/register.h"

namespace morvel {
namespace {

Payment paymentOf(const OpenOrder& order, const Checkout& checkout, const BillChoices& choices)
{
    return {.orderNumber = order.lngBonID,
            .lines = BuildPayList(checkout),
            .paid = !checkout.method().drawer,
            .method = checkout.method().name,
            .given = fromCents(checkout.cashGiven().value_or(0)),
            .eatIn = checkout.eatsIn(),
            .customerId = order.lngKundenID,
            .discountPercent = order.dblKRabatt,
            .customerAsShown = true,
            .customerText = order.strKundenText,
            .tip = fromCents(checkout.tip()),
            .tableText = QString(order.caption).remove(u'\r').replace(u'\n', ", "),
            .levelId = order.strEbeneID,
            .tableNumber = order.intTischNr,
            .orderKind = order.intOrderMode,
            .address = choices.address,
            .guests = choices.guests};
}

} // namespace

std::optional<Remainder> possibleRemainder(const Checkout& checkout)
{
    return remainderOf(BuildPayList(checkout), checkout.GetMarkedTotal());
}

Cents amountDue(const Checkout& checkout, const BillChoices& choices)
{
    return checkout.GetMarkedTotal() + (choices.remainder ? choices.remainder->value : 0);
}

std::vector<PaidLine> BuildPayList(const Checkout& checkout)
{
    std::vector<PaidLine> list;
    for (const MarkRow& row : checkout.grid().marked())
        list.push_back({row.line, row.chosenQuantity});
    return list;
}

PaidBill PayBon(Register& reg, const Checkout& checkout, const BillChoices& choices,
                const std::function<void(const PaidBill&)>& print)
{
    Payment payment = paymentOf(reg.order, checkout, choices);
    PaidBill paid;

    Transaction transaction(reg.db);
    reg.db.afterCommit([&] { print(paid); });
    if (choices.remainder)
        paid.remainderVoucher = setRemainderAside(reg, *choices.remainder, payment.lines);
    paid.receipt = SaveBon(reg, payment);
    paid.orderSettled = !orderHasLines(reg.db, payment.orderNumber);
    if (paid.orderSettled)
        deleteOrderIfEmpty(reg.db, payment.orderNumber);
    transaction.commit();
    return paid;
}

PrintResult printPaidBill(Register& reg, const PaidBill& paid, ReceiptLayout layout)
{
    const PrintResult receipt = printBookedBill(reg, paid.receipt, {layout, Drawer::Opens, Copies::AsConfigured});
    reg.devices.display().showFarewell();
    return receipt;
}

} // namespace morvel
