#include "register/order_entry/voucher_remainder.h"

#include "core/services.h"
#include "fiscal/bookings/payment.h"

#include <algorithm>

namespace morvel {
namespace {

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

} // namespace

std::optional<Remainder> remainderOf(const std::vector<PaidLine>& list, Cents total)
{
    const OrderLine* largest = nullptr;
    for (const PaidLine& paid : list) {
        if (paysByVoucher(paid.line.kind()) && (!largest || paid.line.price < largest->price))
            largest = &paid.line;
    }
    const Cents value = largest ? std::min(-total, -largest->totalCents()) : 0;
    return value > 0 ? std::optional(Remainder{*largest, value}) : std::nullopt;
}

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

} // namespace morvel
