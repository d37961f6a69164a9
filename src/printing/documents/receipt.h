#pragma once

#include "core/db/value.h"
#include "core/records/bills.h"
#include "printing/documents/layout.h"
#include "printing/documents/print_row.h"
#include "printing/print_result.h"

#include <optional>

namespace morvel {

class Devices;

/// The receipt of a stored bill.
struct Receipt {
    Id bill = 0;
    PrintRows rows; ///< read: plu, name, quantity, unitPrice, total, vatPercent
    ReceiptLayout layout = ReceiptLayout::Customer;

    /// The bill and its operator's login as its booking has just stored them, so that the receipt reads neither back.
    std::optional<Bill> booked;
    QString bookedOperatorLogin;
};

/// Prints the rows it is given under the bill's own number, date, operator, payment method and TSE values.
PrintResult PrintBon(Devices& devices, const Receipt& receipt, Drawer drawer, Copies copies);

} // namespace morvel
