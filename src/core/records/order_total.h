#pragma once

#include "core/amounts.h"
#include "core/db/read.h"
#include "core/records/order_lines.h"

#include <span>
#include <vector>

namespace morvel {

/// The one rule for what an order costs, or the part of it that is being paid: all lines less the customer's
/// discount. The discount leaves vouchers out and is rounded once.
class OrderTotal {
public:
    explicit OrderTotal(double discountPercent) : discountPercent(discountPercent) {}
    OrderTotal(std::span<const OrderLine> lines, double discountPercent);

    /// Counts this many units of a line.
    void add(LineKind kind, double quantity, double unitPrice);

    /// All lines, before the discount.
    Cents linesCents() const { return lines; }

    /// What is taken off; positive for an ordinary order.
    Cents discountCents() const;

    Cents totalCents() const { return lines - discountCents(); }

private:
    double discountPercent;
    Cents lines = 0;
    Cents discountable = 0;
};

/// From the order's stored lines and its stored discount.
OrderTotal totalOfOrder(Database& db, Id orderNumber);
/// What totalOfOrder reads.
std::vector<Read> orderTotalReads(Id orderNumber);

/// That total as an amount.
double GetBonTotal(Database& db, Id orderNumber);

} // namespace morvel
