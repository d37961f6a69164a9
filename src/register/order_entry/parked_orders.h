#pragma once

#include "core/amounts.h"
#include "core/db/read.h"
#include "core/db/value.h"
#include "core/records/order_kind.h"

#include <vector>

namespace morvel {

struct Services;

/// A counter or take-away order that has lines and is not yet paid.
struct ParkedOrder {
    Id orderNumber = 0;
    int alias = 0;
    Cents total = 0; ///< after the customer's discount
};

/// The logged-in operator's parked orders of one kind, oldest first.
std::vector<ParkedOrder> parkedOrders(const Services& services, OrderKind kind);

struct ParkedCounts {
    int counter = 0;
    int takeAway = 0;
};
ParkedCounts CountParkedOrders(const Services& services);
/// What either of them reads.
Read parkedOrdersRead(const Services& services);

} // namespace morvel
