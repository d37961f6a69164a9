#pragma once

#include "closing/closing_place.h"
#include "closing/revenue/sum.h"
#include "core/report_row.h"

#include <QDateTime>

namespace morvel {

struct Services;

/// The cash of the open period, as the closing panel shows it: the same bills that a closing would seal now.
struct CashBalance {
    QDateTime from;
    QDateTime until;
    Sum dblAnfangsbestand; ///< an exact sum, not a double
    Sum cashPayments;
    Sum voucherSales; ///< by any payment method
    Sum cashTips;
    Sum deposits;
    Sum withdrawals; ///< negative
    Sum dblZSoll;    ///< what should be in the drawer, in whole cents
    Sum dblBarZAb;   ///< what was counted; 0 without a count

    Sum difference() const { return dblBarZAb - dblZSoll; }
    bool blnZDifferenz() const { return !difference().isZero(); }
};

CashBalance readCashBalance(const Services& services);

/// The rows of the panel's list.
ReportRows cashBalanceRows(const Services& services, const CashBalance& balance, ClosingPlace place);

/// The cash in the drawer is either taken out or left as change. Given what is typed for one of the two, this is what
/// remains for the other; nothing when the typed amount is more than there is.
std::optional<Sum> restOfDrawer(const CashBalance& balance, const QString& typed);

} // namespace morvel
