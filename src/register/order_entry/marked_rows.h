#pragma once

#include "core/records/order_lines.h"

#include <vector>

namespace morvel {

class IngredientNames;

/// One row of the grids in which the waiter marks what is to be paid or moved.
struct MarkRow {
    LineKind kind = LineKind::Article;
    QString text;
    OrderLine line;            ///< of an ingredient or side dish, the line it belongs to; empty on the discount row
    double quantity = 0;       ///< what the row stands for: the whole line, or one unit of it
    double chosenQuantity = 0; ///< how much of that goes with the mark
    double price = 0;          ///< of one unit; on the discount row, minus the discount
    bool marked = false;

    /// Ingredient, side-dish and discount rows carry no mark.
    bool isSubRow() const { return isExtra(kind) || kind == LineKind::CustomerDiscount; }
};

/// The rows of such a grid, in the order shown.
class MarkedRows {
public:
    void clear()
    {
        items.clear();
        blnAllMarked = true;
    }
    /// Adds a row for this much of the line, all of it chosen.
    void addLine(const OrderLine& line, double quantity, bool marked);
    /// Adds the line's ingredient and side-dish rows.
    void addExtras(const OrderLine& line, IngredientNames& names);
    /// Closes the grid with the discount on these lines, when there are lines and a discount.
    void addDiscount(const std::vector<OrderLine>& lines, double percent);

    const std::vector<MarkRow>& rows() const { return items; }
    MarkRow& at(int row) { return items.at(row); }
    bool isEmpty() const { return items.empty(); }
    /// Never a sub-row.
    std::vector<MarkRow> marked() const;

    /// Does nothing on a sub-row.
    void ToggleRowMark(int row);
    /// Marks all rows and none in turn. The turn starts from the rows as they were filled: with none marked when
    /// every line came marked, else with all.
    void toggleAll();
    /// Marks the lines of this seat and no others.
    void markSeat(const QString& seat);
    /// Puts the row that was at `order[i]` at place i.
    void reorder(const std::vector<int>& order);

private:
    std::vector<MarkRow> items;
    bool blnAllMarked = true; ///< whether every line added since the last `clear` came marked
};

} // namespace morvel
