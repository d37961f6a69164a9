#pragma once

#include "core/records/closings.h"

namespace morvel {

/// The figures that a closing of the open period would store. It starts from the cash left at the last closing.
UmsatzTotals totalsOfOpenPeriod(Database& db);

} // namespace morvel
