#pragma once

#include "printing/documents/print_row.h"
#include "printing/print_result.h"

// What the kitchen and the counter get. Each goes to the printer role of its group and names the logged-in operator.

namespace morvel {

class Devices;

/// What a group has to prepare.
struct OrderSlip {
    QString title;
    PrinterGroup group = PrinterGroup::Kitchen;
    QString tableText;

    /// Read: plu, name, quantity, unitPrice, course, group, note. The quantity is what has not been sent yet.
    /// Ingredient and side-dish rows carry their line's quantity and group, and no course. Rows of another group,
    /// rows with nothing to send, vouchers and talon-text rows are passed over.
    PrintRows rows;

    bool showsCourses = false;
    QString note;
};

/// With the group's copies. When the result is "refused", nobody has seen the order, not even as a copy, so it can
/// be sent again without a dish being made twice.
PrintResult PrintBestellBon(Devices& devices, const OrderSlip& slip);

/// Takes back something that a group was sent.
struct CancellationSlip {
    QString name;
    double quantity = 0;
    PrinterGroup group = PrinterGroup::Kitchen;
    QString tableText;

    QString title = "Storno-Bestellung";
    QString note;
};

/// It has no copy.
PrintResult PrintStornoBestellung(Devices& devices, const CancellationSlip& slip);

/// One ticket for each plate or glass.
struct Talons {
    QString number;
    PrinterGroup group = PrinterGroup::Kitchen;
    QString tableText;

    /// Read: plu, name, unitPrice, group, note. One row per ticket, each followed by its ingredient and side-dish
    /// rows, which carry its group; a side dish is named with its "BL: ". Rows of another group and the discount row
    /// are passed over.
    PrintRows rows;
};

/// All in one job, with the group's copies.
PrintResult PrintTalon(Devices& devices, const Talons& talons);

} // namespace morvel
