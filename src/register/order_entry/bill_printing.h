#pragma once

#include "core/records/sold_lines.h"
#include "fiscal/bookings/booked_receipt.h"
#include "printing/documents/layout.h"
#include "printing/documents/print_row.h"
#include "printing/print_result.h"

namespace morvel {

// The bill's prints stay here rather than among printing/documents/: they print through a `Register`'s devices
// and build on the order's rows (order_rows.h), both of which lie above printing.

struct Register;

/// One row for each line of a stored bill, in the order booked.
PrintRows LoadRechnungList(Database& db, Id billId, VoidedLines voided);

/// The bill's lines, voided ones too, with equal lines as one row and its ingredients and side dishes below it.
PrintRows LoadRechnungListCombined(const Services& services, Id billId);

/// How a stored bill is printed.
struct BillPrint {
    ReceiptLayout layout = ReceiptLayout::Customer;
    Drawer drawer = Drawer::Opens;
    Copies copies = Copies::None;
};

/// Prints the receipt of a stored bill with all its lines, combined when the settings say so. A bill without lines
/// is not printed. For other rows, hand `LoadRechnungList` to `PrintBon`.
PrintResult printStoredBill(Register& reg, Id billId, const BillPrint& how);

/// The same for a bill that its booking has just stored, from what the booking holds: nothing is read back.
PrintResult printBookedBill(Register& reg, const BookedReceipt& booked, const BillPrint& how);

} // namespace morvel
