#pragma once

#include "core/db/value.h"

namespace morvel {

struct Services;

/// What a tap on a table leads to.
enum class TableAccess {
    Open,
    ViewOnly,      ///< somebody else's order is shown, not opened
    AfterTakeOver, ///< another register or a terminal holds it; ask, then `takeOverTable`
    Refused,
};

/// The one decision whether the logged-in operator may open a table. Reservations lock nothing.
TableAccess accessToTable(const Services& services, Id table);

} // namespace morvel
