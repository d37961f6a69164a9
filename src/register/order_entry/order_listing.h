#pragma once

#include "register/order_entry/order_rows.h"

#include <vector>

namespace morvel {

struct OpenOrder;
struct Services;

/// The rows and the total of the order list. It keeps the lines it has read, so a booking or a change of quantity
/// reads none of the others again.
class OrderListing {
public:
    /// The open order as it is stored; empty while none is open. Sets the order's `strGSNummer`.
    static OrderListing read(const Services& services, OpenOrder& order);

    /// Puts a line that was just booked behind the others, whatever its course, and gives its row.
    int append(const Services& services, OpenOrder& order, const OrderLine& line);
    /// Takes over the new quantity of the line in that row.
    void replace(const Services& services, const OpenOrder& order, int row, const OrderLine& line);

    const std::vector<OrderRow>& rows() const { return shown; }
    Cents totalCents() const { return total; }

private:
    void addRows(OpenOrder& order, const OrderLine& line, IngredientNames& names);
    void dropDiscountRow();
    void UpdateLvWareKRT(const Services& services, const OpenOrder& order);

    std::vector<OrderRow> shown;
    Cents total = 0;
};

} // namespace morvel
