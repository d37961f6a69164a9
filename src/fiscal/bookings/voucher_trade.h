#pragma once

#include "fiscal/bookings/booked_receipt.h"
#include "fiscal/till.h"

#include <optional>

// The sale of a voucher and its refund, each signed and journalled as a receipt. The voucher's own row is the caller's
// to write, in the same transaction.

namespace morvel {

struct Voucher;

struct VoucherSale {
    /// The voucher's number and code are made from it, so the caller draws it: GetNextBonNr inside its transaction.
    QString receiptNumber;
    double amount = 0;
    QString code;
    QString method;
    bool paid = true; ///< Bezahlt
    Id customerId = 0;
    QString customerText;
    Id orderNumber = 0; ///< the order that is open meanwhile; 0 for none
};

/// Books the bill "Gutschein 25,00" for the logged-in operator.
BookedReceipt SaveGutscheinVerkauf(const Till& till, const VoucherSale& sale);

/// Books the refund of what the voucher is still worth, as a negated copy of the bill that sold it. A voucher that
/// was not sold here has no such bill: nothing is booked then, and no number drawn.
std::optional<BookedReceipt> StornoGutscheinBon(const Till& till, const Voucher& voucher, const QString& reason,
                                                const QString& method);

} // namespace morvel
