#pragma once

#include "core/records/bills.h"
#include "core/records/payment_methods.h"
#include "core/records/sold_lines.h"
#include "fiscal/bookings/booked_receipt.h"
#include "fiscal/till.h"

#include <functional>
#include <vector>

// The one way by which the bookings of this folder store a receipt.

namespace morvel {

struct ReceiptLine {
    SoldLine sold;
    Id orderLineId = 0;             ///< the order line that it pays, whose number its position keeps
    bool takesOverPosition = false; ///< it is paid in full, and the order's journal holds that line's position
};

/// A receipt before it is stored. The bill's sums, times, payment columns and TSE values are filled in from the rest,
/// and its journal id is drawn unless the booking has drawn it already.
struct DraftReceipt {
    Bill bill;
    std::vector<ReceiptLine> lines;
    PaymentMethod method;
    Id orderNumber = 0;                   ///< the order during which it was made; 0 for none
    QString name;                         ///< BON_NAME
    QString cashMovementCase;             ///< the GV_TYP of a deposit or withdrawal
    std::optional<Bill> takesBack;        ///< the bill that a cancellation refers to
    std::optional<QString> operatorLogin; ///< of the bill's operator; read when not given
};

/// An empty receipt of the logged-in operator at this register.
DraftReceipt newReceipt(const Services& services, const QString& number, const PaymentMethod& method);

/// A line of quantity 1 that comes from no order line.
ReceiptLine singleLine(const QString& plu, const QString& name, Cents amount, const Vat& vat);

/// Throws when no method has this name.
PaymentMethod paymentMethodNamed(Database& db, const QString& name);

/// Journals and signs it as one "Kassenbeleg-V1" transaction. Call it inside the transaction that drew the number.
/// `meanwhile` writes what else the transaction holds that the signature does not need, while the TSE signs; what
/// fails there aborts the signature too.
BookedReceipt storeReceipt(Transaction& transaction, const Till& till, DraftReceipt receipt,
                           const std::function<void()>& meanwhile = {});

} // namespace morvel
