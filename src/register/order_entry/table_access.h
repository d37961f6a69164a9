#pragma once

#include "core/records/open_tables.h"

namespace morvel {

struct Services;

/// What a tap on a table leads to.
enum class TableAccess {
    Open,
    ViewOnly,      ///< somebody else's order is shown, not opened
    AfterTakeOver, ///< another register or a terminal holds it; ask, then `takeOverSeenOrder`
    Refused,
};

/// The one decision whether the logged-in operator may open a table. Reservations lock nothing.
TableAccess accessToTable(const Services& services, Id table);

/// The same for the row that the tap found: the table's order, or none.
TableAccess accessToOrder(const Services& services, const std::optional<OpenTable>& order);

} // namespace morvel
