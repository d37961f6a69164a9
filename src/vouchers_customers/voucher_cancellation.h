#pragma once

#include "core/amounts.h"
#include "fiscal/bookings/booked_receipt.h"

#include <optional>

namespace morvel {

struct Till;

/// What cancelling a voucher has booked.
struct CancelledVoucher {
    Cents value = 0;                     ///< what it was still worth
    std::optional<BookedReceipt> refund; ///< nothing for a voucher that was not sold here
};

/// Cancels an open voucher and refunds what it is still worth by the payment method of that name. Throws StaleBooking
/// when it is no longer open.
CancelledVoucher cancelVoucher(const Till& till, Id voucherId, const QString& reason, const QString& method);

} // namespace morvel
