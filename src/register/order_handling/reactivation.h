#pragma once

#include "register/order_handling/bill_voids.h"

#include <vector>

namespace morvel {

struct Services;

/// A table without an open order.
struct FreeTable {
    Id number = 0;
    QString name;
};

/// Those of the numbered grid.
std::vector<FreeTable> freeNumberedTables(const Services& services);
/// Those of one floor plan.
std::vector<FreeTable> freeTablesOfLevel(const Services& services, Id level);

/// Cancels a bill and opens what still stood of it as the logged-in operator's order on a free table, all or nothing.
/// Its articles go back into stock, and its vouchers stay redeemed, since their lines return too. `level` is 0 in the
/// numbered grid.
BookedVoid reactivateBill(const Till& till, Id billId, Id table, Id level);

} // namespace morvel
