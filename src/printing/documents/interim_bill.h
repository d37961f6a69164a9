#pragma once

#include "printing/documents/layout.h"
#include "printing/documents/print_row.h"
#include "printing/print_result.h"

namespace morvel {

class Devices;

/// What an open order costs so far. It has no receipt number, no VAT table and no TSE values.
struct InterimBill {
    PrintRows rows; ///< read: plu, name, quantity, total, seat
    QString tableText;
    QString customerText;

    QString title = "Zwischenrechnung";
    QString titleSuffix;
    ReceiptLayout layout = ReceiptLayout::Customer;
};

/// With its copy, where one is configured.
PrintResult PrintZwischenrechnung(Devices& devices, const InterimBill& bill);

} // namespace morvel
