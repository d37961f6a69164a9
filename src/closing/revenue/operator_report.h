#pragma once

#include "closing/revenue/selection.h"
#include "core/report_row.h"

namespace morvel {

struct Services;

/// The two lists of an operator report.
struct OperatorReport {
    ReportRows totals;     ///< totals, VAT by rate, payments, vouchers, voids, cash movements and the cash
    ReportRows categories; ///< each category with its VAT and voids, free items, discounts and the grand total
};

/// The figures of the bills in [from, to) of one operator, or of all when the selection names none. Either bound
/// may be left open. A selection of a closing reads that closing's bills whatever their time, and its bounds only name
/// the period in the heads. `operatorText` names the operator in the heads; all operators are "Alle".
OperatorReport FillBedienerReport(const Services& services, const BillSelection& selection,
                                  const QString& operatorText);

} // namespace morvel
