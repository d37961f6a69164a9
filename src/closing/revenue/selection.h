#pragma once

#include "core/db/value.h"

#include <QDateTime>

#include <optional>

namespace morvel {

/// Which bills a computation reads. A condition that is not given leaves nothing out.
struct BillSelection {
    /// What a bill carries in place of a closing number until it is closed.
    static constexpr qint64 notClosed = 0;

    std::optional<qint64> closing = {};
    std::optional<QDateTime> from = {};
    std::optional<QDateTime> to = {};
    bool toInclusive = false;
    std::optional<qint64> personalId = {}; ///< without the register prefix
    /// Where the period and the operator are tested: the bill's `Datum` and `PersonalID`, or the line's `Date` and
    /// `KellnerID` (`tbl_vwaren v`).
    enum class Stamp { Bill, Line } stamp = Stamp::Bill;

    /// Every bill that no closing has sealed, of all registers and whatever its date.
    static BillSelection openPeriod() { return {.closing = notClosed}; }
};

/// A condition on `tbl_bestellungen b` with the values of its placeholders.
struct BillCondition {
    QString sql;
    Values values;
};

BillCondition conditionFor(const BillSelection& selection);

/// A condition on `tbl_vwaren v` of `tbl_bestellungen b` that leaves out the lines of cancellations: a void flags the
/// sold line and books a negated one, which would take the sale back a second time. The void reason is tested as a
/// column, not in an expression, so that a server can tell from its statistics how many lines pass.
inline constexpr const char* notCancellationLine =
    "COALESCE(b.Artikel, '') <> 'Storno' AND (v.StornoID = 0 OR v.StornoID IS NULL)";

/// Joins a line to one catalogue row `tbl_artikel a` of its PLU, the first, where an import made several.
inline constexpr const char* catalogueRowOfLine = "a.ID = (SELECT MIN(c.ID) FROM tbl_artikel c WHERE c.PLU = v.PLU)";

} // namespace morvel
