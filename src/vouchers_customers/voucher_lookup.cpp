#include "vouchers_customers/voucher_lookup.h"

#include "core/services.h"
#include "fiscal/bookings/booked_receipt.h"

#include <set>

namespace morvel {

VoucherLookup FindGutschein(Database& db, const QString& numberOrCode)
{
    using enum VoucherStatus;
    Voucher newest;
    std::set<VoucherStatus> seen;
    for (const Voucher& voucher : vouchersMatching(db, numberOrCode)) {
        if (voucher.status == Open)
            return {Open, voucher};
        if (voucher.status == RemainderPending) {
            seen.erase(Cancelled);
            seen.erase(Expired);
        }
        seen.insert(voucher.status);
        newest = voucher;
    }
    for (const VoucherStatus status : {Redeemed, Cancelled, Expired, RemainderPending}) {
        if (seen.contains(status))
            return {status, newest};
    }
    return {};
}

Voucher stillOpenVoucher(Database& db, Id id)
{
    const std::optional<Voucher> voucher = findVoucher(db, id);
    if (!voucher || voucher->status != VoucherStatus::Open)
        throw StaleBooking("Der Gutschein ist inzwischen nicht mehr offen.\nEs wurde nichts gebucht.");
    return *voucher;
}

} // namespace morvel
