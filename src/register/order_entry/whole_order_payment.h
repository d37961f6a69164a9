#pragma once

#include "fiscal/bookings/booked_receipt.h"

#include <optional>

namespace morvel {

struct Till;

/// Pays all of any open order in cash, without a screen and without a receipt, and frees its table. The bill goes to
/// the order's holder, with its customer and discount. What its vouchers exceed it by stays on them. An order
/// without lines is only freed, and one that has gone meanwhile is left at that: neither gives a bill.
std::optional<BookedReceipt> payWholeOrder(const Till& till, Id orderNumber, const QString& tableText);

} // namespace morvel
