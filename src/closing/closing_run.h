#pragma once

#include "closing/closing_place.h"
#include "core/db/value.h"

namespace morvel {

struct Services;

/// Closes the open period of all registers and returns the closing's number: records the open tables, stores the
/// totals with the waiting cash count, and seals bills and journal. No other booking runs meanwhile, so exactly the
/// bills counted are sealed. When it throws, nothing has changed.
Id RunZAbschlag(const Services& services, ClosingPlace place);

} // namespace morvel
