#pragma once

#include "core/db/value.h"
#include "printing/documents/layout.h"
#include "printing/documents/print_row.h"
#include "printing/print_result.h"

#include <optional>

namespace morvel {

class Devices;

/// The receipt of a void that has been booked as a bill of its own.
struct CancellationReceipt {
    QString title;
    Id bill = 0;    ///< the cancellation, which gives the receipt number and the TSE values
    PrintRows rows; ///< as for a receipt, with negated prices and totals
    QString paymentMethod;
    QString reason;

    bool showsReason = true; ///< and the cancellation text file
    QString tableText;
    QString customerText;
    std::optional<Cents> surcharge;
    bool deliveryAtStandardVat = false;
    ReceiptLayout layout = ReceiptLayout::Customer;
};

/// Shows the present time and the logged-in operator. It has no copy.
PrintResult PrintStornoBon(Devices& devices, const CancellationReceipt& receipt, Drawer drawer,
                           Route route = Route::Receipt);

} // namespace morvel
