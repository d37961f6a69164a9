#pragma once

#include "core/records/order_lines.h"
#include "printing/documents/print_row.h"
#include "printing/print_result.h"

#include <optional>

namespace morvel {

class Settings;
struct Register;

/// The number of the next order slip or run of talons; it is taken once it is stored.
qint64 nextSlipNumber(const Settings& settings);
void storeSlipNumber(Settings& settings, qint64 number);

/// One row for each unit of the group that has not been on a talon, followed by its ingredients and side dishes.
PrintRows BuildTalonList(Database& db, Id orderNumber, PrinterGroup group);

/// Which talons of the open order are printed, and how.
struct TalonRun {
    PrinterGroup group = PrinterGroup::Kitchen;
    std::optional<qint64> slipNumber; ///< of the group's slip just printed; without it a number is drawn
    bool replacesSlip = false;        ///< the units then count as sent, too
};

/// Prints the group's new talons with their copies and remembers them in the lines. There may be none.
PrintResult printTalons(Register& reg, const TalonRun& run);

} // namespace morvel
