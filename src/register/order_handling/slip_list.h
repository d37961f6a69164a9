#pragma once

#include "core/records/order_lines.h"
#include "printing/documents/print_row.h"

#include <vector>

namespace morvel {

class Settings;
struct Services;

/// How the lines of an order are arranged on paper. All but `PerLine` show equal lines as one row.
enum class SlipListKind {
    ByCourse,
    BySeat,
    PerLine,     ///< as they were booked, without a discount row
    InterimBill, ///< by seat, with whole quantities; notes and printer groups don't keep lines apart
};

/// The kind that the settings choose for order slips.
SlipListKind slipListKindOf(const Settings& settings);

/// What the kitchen or counter has not heard of yet. A text has no quantity and counts as one unit.
double unsentQuantity(const OrderLine& line);

/// The `sentQuantity` of the line once all of it is sent.
double sendableQuantity(const OrderLine& line);

/// The rows for these lines, each followed by its ingredients and side dishes, and the discount last. For order
/// slips a row's quantity is what has not been sent.
PrintRows BuildBestellList(const Services& services, std::vector<OrderLine> lines, double discountPercent,
                           SlipListKind kind);

} // namespace morvel
