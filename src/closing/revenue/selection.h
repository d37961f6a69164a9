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

    /// Every bill that no closing has sealed, of all registers and whatever its date.
    static BillSelection openPeriod() { return {.closing = notClosed}; }
};

/// A condition on `tbl_bestellungen b` with the values of its placeholders.
struct BillCondition {
    QString sql;
    Values values;
};

BillCondition conditionFor(const BillSelection& selection);

} // namespace morvel
