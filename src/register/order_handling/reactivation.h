#pragma once

#include "register/order_handling/bill_voids.h"

namespace morvel {

/// Cancels a bill and opens what still stood of it as the logged-in operator's order on a free table, all or nothing.
/// Its articles go back into stock, and its vouchers stay redeemed, since their lines return too. `level` is 0 in the
/// numbered grid.
BookedVoid reactivateBill(const Till& till, Id billId, Id table, Id level);

} // namespace morvel
