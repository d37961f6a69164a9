#include "register/order_entry/marked_rows.h"

#include "core/records/order_total.h"
#include "register/order_entry/order_rows.h"

#include <algorithm>

namespace morvel {

void MarkedRows::addLine(const OrderLine& line, double quantity, bool marked)
{
    items.push_back({.kind = line.kind(),
                     .text = line.name,
                     .line = line,
                     .quantity = quantity,
                     .chosenQuantity = quantity,
                     .price = line.price,
                     .marked = marked});
    blnAllMarked = blnAllMarked && marked;
}

void MarkedRows::addExtras(const OrderLine& line, IngredientNames& names)
{
    for (const OrderRow& row : extrasOfLine(line, names))
        items.push_back({.kind = row.kind, .text = row.text, .line = line});
}

void MarkedRows::addDiscount(const std::vector<OrderLine>& lines, double percent)
{
    if (percent <= 0 || lines.empty())
        return;
    const OrderRow row = discountRow("K-Rabatt", percent, OrderTotal(lines, percent).discountCents());
    items.push_back({.kind = row.kind, .text = row.text, .quantity = 1, .price = fromCents(row.amount)});
}

std::vector<MarkRow> MarkedRows::marked() const
{
    std::vector<MarkRow> chosen;
    std::ranges::copy_if(items, std::back_inserter(chosen), &MarkRow::marked);
    return chosen;
}

void MarkedRows::ToggleRowMark(int row)
{
    MarkRow& toggled = at(row);
    toggled.marked = !toggled.marked && !toggled.isSubRow();
}

void MarkedRows::toggleAll()
{
    blnAllMarked = !blnAllMarked;
    for (MarkRow& row : items)
        row.marked = blnAllMarked && !row.isSubRow();
}

void MarkedRows::markSeat(const QString& seat)
{
    for (MarkRow& row : items)
        row.marked = row.line.seat == seat && !row.isSubRow();
}

void MarkedRows::reorder(const std::vector<int>& order)
{
    std::vector<MarkRow> ordered;
    for (const int row : order)
        ordered.push_back(std::move(at(row)));
    items = std::move(ordered);
}

} // namespace morvel
