#include "register/checkout/pay_bon.h"

#include "core/db/transaction.h"
#include "core/records/open_tables.h"
#include "fiscal/bookings/payment.h"
#include "register/checkout/checkout.h"
#include "register/order_entry/bill_printing.h"
#include "register/order_entry/order_opening.h"
#include "register/order_entry/register.h"

#include <algorithm>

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
            .customerText = order.strKundenText,
            .tip = fromCents(checkout.tip()),
            .tableText = QString(order.caption).remove(u'\r').replace(u'\n', ", "),
            .levelId = order.strEbeneID,
            .tableNumber = order.intTischNr,
            .orderKind = order.intOrderMode,
            .address = choices.address,
            .guests = choices.guests};
}

/// Another register may have attached or removed a customer since the checkout showed its total.
void checkCustomer(Database& db, const OpenOrder& shown)
{
    OpenOrder stored = shown;
    readStoredCustomer(db, stored);
    if (stored.lngKundenID != shown.lngKundenID || stored.dblKRabatt != shown.dblKRabatt)
        throw StaleBooking("Kunde oder Rabatt wurden inzwischen geändert.\n"
                           "Es wurde nichts gebucht. Bitte prüfen Sie die Bestellung.");
}

/// Lowers the voucher's line to the part that this bill uses, in the order and in the booking list.
void lowerVoucherLine(Database& db, const Remainder& remainder, std::vector<PaidLine>& list)
{
    std::optional<OrderLine> line = findOrderLine(db, remainder.line.id);
    if (!line || line->price != remainder.line.price)
        throw StaleBooking("Der Gutschein wurde inzwischen verrechnet oder storniert.\nEs wurde nichts gebucht.");
    line->plu = lineKindCode(LineKind::VoucherRemainder);
    line->price = fromCents(toCents(line->price) + remainder.value);
    line->name = "Gutschein " + formatAmount(line->price);
    updateOrderLine(db, *line);
    std::ranges::find(list, line->id, [](const PaidLine& paid) { return paid.line.id; })->line = *line;
}

Cents valueOfGoods(const std::vector<PaidLine>& list)
{
    Cents value = 0;
    for (const PaidLine& paid : list)
        value += paysByVoucher(paid.line.kind()) ? 0 : toCents(paid.quantity * paid.line.price);
    return value;
}

/// Adds the remainder to what the voucher still holds; the booking then reopens it.
Voucher setRemainderAside(const Services& services, const Remainder& remainder, std::vector<PaidLine>& list)
{
    lowerVoucherLine(services.db, remainder, list);
    const QString& number = remainder.line.voucherNumber;
    std::optional<Voucher> voucher = findVoucherByNumber(services.db, number);
    if (!voucher)
        throw Failure("Der Gutschein " + number + " wurde nicht gefunden.\nEs wurde nichts gebucht.");
    keepRemainderOn(services.db, *voucher, valueLeftOn(*voucher) + remainder.value);
    WriteAuswertung(services, "Restgutschein erstellen: " + number + "| Wert: " + formatCents(valueOfGoods(list)));
    return *voucher;
}

} // namespace

std::optional<Remainder> possibleRemainder(const Checkout& checkout)
{
    std::vector<MarkRow> vouchers = checkout.grid().marked();
    std::erase_if(vouchers, [](const MarkRow& row) { return !paysByVoucher(row.kind); });
    const Cents excess = -checkout.GetMarkedTotal();
    if (excess <= 0 || vouchers.empty())
        return std::nullopt;
    const OrderLine largest = std::ranges::min(vouchers, {}, &MarkRow::price).line;
    return Remainder{largest, std::min(excess, -largest.totalCents())};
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
    checkCustomer(reg.db, reg.order);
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
    const PrintResult receipt =
        printStoredBill(reg, paid.receipt.billId, {layout, Drawer::Opens, Copies::AsConfigured});
    reg.devices.display().showFarewell();
    return receipt;
}

} // namespace morvel
