#pragma once

#include "fiscal/bookings/booked_receipt.h"
#include "fiscal/journal/rows.h"
#include "fiscal/till.h"

namespace morvel {

enum class CashDirection { Deposit = 0, Withdrawal = 1 };

/// Money put into the drawer or taken out of it without a sale.
struct CashMovement {
    CashDirection direction = CashDirection::Deposit;
    double amount = 0;     ///< above 0 in both directions
    double vatPercent = 0; ///< kept on the sold line; the journal books no VAT on a cash movement
    QString purpose = {};  ///< for the audit log only
    QString businessCase = business_case::cashTransit;
    bool byHand = false; ///< typed at the register's cash panel, which needs the right "Einlage/Entnahme"
};

/// Books the movement for the logged-in operator as a signed receipt of its own. A withdrawal of more than the drawer
/// should hold is refused.
BookedReceipt SaveEinAusBon(const Till& till, const CashMovement& movement);

} // namespace morvel
