#pragma once

#include "fiscal/bookings/booked_receipt.h"
#include "fiscal/till.h"

#include <optional>

namespace morvel {

/// What is voided of a finished bill, and why.
struct Cancellation {
    Id billId = 0;
    Id reasonId = 0;
    std::optional<Id> lineId = {}; ///< one sold line; without it the whole bill, as far as it still stands
};

/// Books the cancellation receipt for the logged-in operator, refunded the way the bill was paid, and marks the lines
/// as voided; voiding the whole bill marks the bill too. A discounted line is refunded less its discount. The new
/// bill's lines say what was taken back: vouchers and stock among them are for the caller to give back, in the same
/// transaction.
///
/// Throws StaleBooking when the bill cannot be voided, or nothing of what is asked for still stands.
BookedReceipt SaveStornoBon(const Till& till, const Cancellation& cancellation);

} // namespace morvel
