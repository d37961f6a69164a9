#pragma once

#include "core/amounts.h"
#include "core/records/line_kind.h"
#include "core/records/order_lines.h"

#include <QString>

#include <vector>

// How an open line spreads over the rows of a list. The order list, the slip and talon lists, the move grid and the
// pay grid all take their rows from here.

namespace morvel {

class IngredientNames;
class Language;

/// One row of such a list.
struct OrderRow {
    LineKind kind = LineKind::Article;
    QString text;
    OrderLine line;       ///< the line it shows or stands under; empty for the discount row
    Cents amount = 0;     ///< the line's total, or minus the discount; 0 for a row under a line
    bool derived = false; ///< an ingredient, side-dish, talon-text or discount row

    /// The row is a stored line itself.
    bool isLine() const { return !derived; }

    bool operator==(const OrderRow&) const = default;
};

/// Which rows follow a line's own.
enum class RowDetail {
    Extras,             ///< ingredients, then side dishes
    ExtrasAndTalonText, ///< and the talon text last
};

/// The line's own row and those under it. An ingredient gives one row however often the line names it, worded by
/// its last mention; one that has been deleted gives none. To combine equal lines, pass one with their quantities
/// added up. Use one `names` for a whole list: it asks the database once.
std::vector<OrderRow> rowsOfLine(const OrderLine& line, IngredientNames& names, RowDetail detail);

/// Only its ingredient and side-dish rows.
std::vector<OrderRow> extrasOfLine(const OrderLine& line, IngredientNames& names);

/// The row that closes a list with a customer's discount: the label, a blank, the rate and "%".
OrderRow discountRow(const QString& label, double percent, Cents discount);

/// The same under its usual label.
OrderRow discountRow(const Language& texts, double percent, Cents discount);

} // namespace morvel
