#pragma once

#include "core/records/vouchers.h"

#include <optional>

namespace morvel {

struct Register;

/// What becomes of a voucher that is worth more than the order.
enum class VoucherExcess {
    Refuse,        ///< nothing is booked, so that the operator can be asked
    RedeemInFull,  ///< the order's total turns negative, and the checkout offers a remainder
    KeepOnVoucher, ///< it pays exactly the order, and is open again with the rest once the bill is booked
};

/// Pays the open order with what the voucher is worth at this moment. Returns the voucher as it is afterwards, or
/// nothing when it was refused for its excess. Throws StaleBooking when it is no longer open.
std::optional<Voucher> payWithVoucher(Register& reg, Id voucherId, VoucherExcess excess);

} // namespace morvel
