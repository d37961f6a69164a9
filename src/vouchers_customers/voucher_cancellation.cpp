#include "vouchers_customers/voucher_cancellation.h"

#include "core/db/transaction.h"
#include "fiscal/bookings/voucher_trade.h"
#include "vouchers_customers/voucher_lookup.h"

namespace morvel {

CancelledVoucher cancelVoucher(const Till& till, Id voucherId, const QString& reason, const QString& method)
{
    Transaction transaction(till.db);
    Voucher voucher = stillOpenVoucher(till.db, voucherId);
    voucher.status = VoucherStatus::Cancelled;
    voucher.description = reason;
    updateVoucher(till.db, voucher);
    const CancelledVoucher cancelled{toCents(voucher.value), StornoGutscheinBon(till, voucher, reason, method)};
    if (!cancelled.refund)
        WriteAuswertung(till, "Storno Gutschein ohne Verkaufsbon: " + voucher.number);
    transaction.commit();
    return cancelled;
}

} // namespace morvel
