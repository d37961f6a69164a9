#include "register/checkout/pay_bon.h"

#include "core/db/transaction.h"
#include "core/records/open_tables.h"
#include "core/records/vouchers.h"
#include "fiscal/bookings/payment.h"
#include "printing/documents/voucher_print.h"
#include "register/checkout/checkout.h"
#include "register/order_entry/bill_printing.h"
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

/// Vouchers may share a number; a line stands for the one that was redeemed last.
Voucher redeemedVoucher(Database& db, const QString& number)
{
    std::vector<Voucher> vouchers = vouchersMatching(db, number);
    std::erase_if(vouchers, [&](const Voucher& voucher) {
        return voucher.number != number || voucher.status != VoucherStatus::Redeemed;
    });
    if (vouchers.empty())
        throw Failure("Der Gutschein " + number + " ist nicht mehr eingelöst.\nEs wurde nichts gebucht.");
    return std::ranges::max(vouchers, {}, &Voucher::redeemed);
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

/// The booking then reopens the voucher with this value. Returns the voucher's ID.
Id setRemainderAside(const Services& services, const Remainder& remainder, std::vector<PaidLine>& list)
{
    lowerVoucherLine(services.db, remainder, list);
    Voucher voucher = redeemedVoucher(services.db, remainder.line.voucherNumber);
    voucher.status = VoucherStatus::RemainderPending;
    voucher.value = fromCents(remainder.value);
    voucher.remainderMark = remainderVoucherMark;
    updateVoucher(services.db, voucher);
    WriteAuswertung(services,
                    "Restgutschein erstellen: " + voucher.number + "| Wert: " + formatCents(valueOfGoods(list)));
    return voucher.id;
}

} // namespace

std::optional<Remainder> possibleRemainder(const Checkout& checkout)
{
    std::vector<MarkRow> vouchers = checkout.grid().marked();
    std::erase_if(vouchers, [](const MarkRow& row) { return row.kind != LineKind::VoucherRedeemed; });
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
    PaidBill paid{.remainder = choices.remainder};

    Transaction transaction(reg.db);
    reg.db.afterCommit([&] { print(paid); });
    if (choices.remainder)
        paid.remainderVoucherId = setRemainderAside(reg, *choices.remainder, payment.lines);
    paid.receipt = SaveBon(reg, payment);
    paid.orderSettled = !orderHasLines(reg.db, payment.orderNumber);
    if (paid.orderSettled)
        deleteOrderIfEmpty(reg.db, payment.orderNumber);
    transaction.commit();
    return paid;
}

void printPaidBill(Register& reg, const PaidBill& paid, ReceiptLayout layout)
{
    printStoredBill(reg, paid.receipt.billId, {layout, Drawer::Opens, Copies::AsConfigured});
    reg.devices.display().showFarewell();
}

void printRemainderVoucher(Register& reg, const PaidBill& paid)
{
    if (PrintGutscheinByID(reg.devices, paid.remainderVoucherId, VoucherMark::None).taken())
        WriteAuswertung(reg, "Restgutschein drucken: " + paid.remainder->line.voucherNumber);
}

} // namespace morvel
