#pragma once

// Voids of finished bills. Each is one transaction, and throws StaleBooking when there is nothing left to void.

#include "fiscal/bookings/booked_receipt.h"
#include "printing/print_result.h"

#include <QStringList>

namespace morvel {

struct Register;
struct SoldLine;
struct Till;
struct VoidReason;

/// A void that has been booked, with what remains to be printed for it.
struct BookedVoid {
    BookedReceipt cancellation;
    QString reason;
    Drawer drawer = Drawer::Opens;
    QStringList returnedVouchers; ///< by number
};

/// Voids all that still stands of a bill, and gives the vouchers back that paid for it.
BookedVoid StornoBill(const Till& till, Id billId, const VoidReason& reason);

/// The same for one of its lines.
BookedVoid StornoBillLines(const Till& till, const SoldLine& line, const VoidReason& reason);

/// Prints the void's cancellation receipt.
PrintResult printCancellation(Register& reg, const BookedVoid& booked);

} // namespace morvel
