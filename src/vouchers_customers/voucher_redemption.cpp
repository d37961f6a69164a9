#include "vouchers_customers/voucher_redemption.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/money_text.h"
#include "core/records/order_total.h"
#include "core/records/staff.h"
#include "register/order_entry/line_booking.h"
#include "register/order_entry/register.h"
#include "vouchers_customers/voucher_lookup.h"

namespace morvel {
namespace {

QString auditText(const Settings& settings, const Voucher& voucher)
{
    return moneyText(settings, voucher.value) + "| Gutscheinnummer: " + voucher.number;
}

void redeemInFull(Register& reg, Voucher& voucher)
{
    voucher.status = VoucherStatus::Redeemed;
    voucher.redeemed = reg.clock.now();
    voucher.redeemer = currentOperatorCode(reg.session);
    voucher.redeemerLogin = GetPersonalLogin(reg);
    updateVoucher(reg.db, voucher);
    WriteAuswertung(reg, "Gutschein ausgewählt: " + auditText(reg.settings, voucher));
    RedeemGutschein(reg, voucher.value, voucher, LineKind::VoucherRedeemed);
}

void redeemInPart(Register& reg, Voucher& voucher, Cents orderTotal)
{
    // A negative total would be added to this voucher's value.
    if (orderTotal <= 0)
        throw Failure("Auf dieser Bestellung ist nichts mehr zu bezahlen.\nEs wurde nichts gebucht.");
    WriteAuswertung(reg, "Gutschein gebucht: " + auditText(reg.settings, voucher));
    keepRemainderOn(reg.db, voucher, toCents(voucher.value) - orderTotal);
    RedeemGutschein(reg, fromCents(orderTotal), voucher, LineKind::VoucherRemainder);
    WriteAuswertung(reg, "Restgutschein erstellen: " + voucher.number + "| Wert: " + formatAmount(voucher.value));
}

} // namespace

std::optional<Voucher> payWithVoucher(Register& reg, Id voucherId, VoucherExcess excess)
{
    Transaction transaction(reg.db);
    Voucher voucher = stillOpenVoucher(reg.db, voucherId);
    const Cents total = totalOfOrder(reg.db, reg.order.lngBonID).totalCents();
    if (toCents(voucher.value) <= total || excess == VoucherExcess::RedeemInFull)
        redeemInFull(reg, voucher);
    else if (excess == VoucherExcess::KeepOnVoucher)
        redeemInPart(reg, voucher, total);
    else
        return std::nullopt;
    transaction.commit();
    return voucher;
}

} // namespace morvel
