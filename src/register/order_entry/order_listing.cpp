#include "register/order_entry/order_listing.h"

#include "core/records/line_extras.h"
#include "core/records/order_total.h"
#include "core/services.h"
#include "register/order_entry/open_order.h"

#include <algorithm>
#include <iterator>

namespace morvel {

OrderListing OrderListing::read(const Services& services, OpenOrder& order)
{
    OrderListing listing;
    order.strGSNummer.clear();
    if (!order.isOpen())
        return listing;
    IngredientNames names(services.db);
    for (const OrderLine& line : linesOfOrder(services.db, order.lngBonID)) {
        if (line.kind() != LineKind::Ingredient)
            listing.addRows(order, line, names);
    }
    listing.UpdateLvWareKRT(services, order);
    return listing;
}

int OrderListing::append(const Services& services, OpenOrder& order, const OrderLine& line)
{
    dropDiscountRow();
    const int row = int(shown.size());
    IngredientNames names(services.db);
    addRows(order, line, names);
    UpdateLvWareKRT(services, order);
    return row;
}

void OrderListing::replace(const Services& services, const OpenOrder& order, int row, const OrderLine& line)
{
    shown.at(row).amount = line.totalCents();
    for (OrderRow& ofLine : shown) {
        if (ofLine.line.id == line.id)
            ofLine.line = line;
    }
    UpdateLvWareKRT(services, order);
}

void OrderListing::addRows(OpenOrder& order, const OrderLine& line, IngredientNames& names)
{
    std::ranges::move(rowsOfLine(line, names, RowDetail::ExtrasAndTalonText), std::back_inserter(shown));
    if (line.kind() == LineKind::VoucherRedeemed)
        order.strGSNummer = line.voucherNumber;
}

void OrderListing::dropDiscountRow()
{
    if (!shown.empty() && shown.back().derived && shown.back().kind == LineKind::CustomerDiscount)
        shown.pop_back();
}

void OrderListing::UpdateLvWareKRT(const Services& services, const OpenOrder& order)
{
    dropDiscountRow();
    OrderTotal sum(order.hasCustomer() ? order.dblKRabatt : 0);
    for (const OrderRow& row : shown) {
        if (row.isLine())
            sum.add(row.kind, row.line.quantity, row.line.price);
    }
    total = sum.totalCents();
    if (order.hasCustomer() && !shown.empty())
        shown.push_back(discountRow(services.texts, order.dblKRabatt, sum.discountCents()));
}

} // namespace morvel
