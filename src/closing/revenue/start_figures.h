#pragma once

#include "closing/revenue/sum.h"
#include "core/report_row.h"

namespace morvel {

struct Services;

/// The figures of the open period on the office's start page: the totals with the payments, tips, vouchers and the
/// cash balance, and the blocks of the categories with the grand totals.
struct StartFigures {
    ReportRows totals;     ///< lvStat1
    ReportRows categories; ///< lvStat2
    Sum gross;             ///< what the open period's bills took, the paid share of the open-orders chart
};

/// Every bill that no closing has sealed, of all registers and operators. Writes nothing.
StartFigures FillStartFigures(const Services& services);

} // namespace morvel
