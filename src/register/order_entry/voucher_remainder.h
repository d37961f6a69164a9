#pragma once

#include "core/records/order_lines.h"
#include "core/records/vouchers.h"

#include <optional>
#include <vector>

namespace morvel {

struct PaidLine;

/// What can stay on a redeemed voucher that is worth more than the bill.
struct Remainder {
    OrderLine line; ///< that redeems the voucher
    Cents value = 0;
};

/// When the list's total is negative, the remainder of its largest voucher; never more than that line is worth.
/// A line that left a remainder before counts too: a discount or a void may have lowered the bill since.
std::optional<Remainder> remainderOf(const std::vector<PaidLine>& list, Cents total);

/// Lowers the voucher's line, in the order and in the list, and adds the remainder to what the voucher still holds.
/// Call it inside the transaction that books the list, which reopens the voucher.
Voucher setRemainderAside(const Services& services, const Remainder& remainder, std::vector<PaidLine>& list);

} // namespace morvel
