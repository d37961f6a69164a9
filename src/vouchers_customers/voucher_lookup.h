#pragma once

#include "core/records/vouchers.h"

#include <optional>

namespace morvel {

/// What a typed number or scanned code stands for. Several vouchers may match, as when an imported one is numbered
/// like a receipt.
struct VoucherLookup {
    std::optional<VoucherStatus> status; ///< nothing when no voucher matches
    Voucher voucher;                     ///< the oldest open one; without one, the newest match

    bool isOpen() const { return status == VoucherStatus::Open; }
};

/// Without an open match the status is the first of redeemed, cancelled, expired and pending that a match has.
VoucherLookup FindGutschein(Database& db, const QString& numberOrCode);

/// The voucher as it is stored now; call it inside the transaction that spends it. Throws StaleBooking when it is no
/// longer open.
Voucher stillOpenVoucher(Database& db, Id id);

} // namespace morvel
