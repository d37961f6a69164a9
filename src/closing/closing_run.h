#pragma once

#include "closing/closing_place.h"
#include "closing/revenue/z_report.h"

namespace morvel {

struct Services;

/// Closes the open period of all registers: records the open tables, stores the totals with the waiting cash count,
/// and seals bills and journal. No other booking runs meanwhile, so exactly the bills counted are sealed. Returns what
/// the closing's report needs. When it throws, nothing has changed.
JustClosedPeriod closeOpenPeriod(const Services& services, ClosingPlace place);

/// The same, for a caller that wants the closing's number alone.
Id RunZAbschlag(const Services& services, ClosingPlace place);

} // namespace morvel
