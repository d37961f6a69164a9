#pragma once

#include "core/records/closings.h"

namespace morvel {

struct OpenVouchers;
struct Revenue;

/// The figures that a closing of the open period stores, from its revenue under the standard rules, the vouchers still
/// open and the cash left at the last closing.
UmsatzTotals closingTotals(const Revenue& revenue, const OpenVouchers& open, double start);

} // namespace morvel
