#include "closing/revenue/selection.h"

#include <QStringList>

namespace morvel {

BillCondition conditionFor(const BillSelection& selection)
{
    QStringList tests;
    Values values;
    const auto require = [&](const char* test, const auto& bound) {
        if (!bound)
            return;
        tests << test;
        values.emplace_back(*bound);
    };
    require("b.Zabschlag = ?", selection.closing);
    if (selection.stamp == BillSelection::Stamp::Line) {
        require("v.Date >= ?", selection.from);
        require(selection.toInclusive ? "v.Date <= ?" : "v.Date < ?", selection.to);
        require("v.KellnerID = ?", selection.personalId);
        return {tests.isEmpty() ? "1 = 1" : tests.join(" AND "), values};
    }
    require("b.Datum >= ?", selection.from);
    require(selection.toInclusive ? "b.Datum <= ?" : "b.Datum < ?", selection.to);
    // The "+ 0" keeps the planner off the operator's index, which would walk all of that operator's history.
    require("b.PersonalID + 0 = ?", selection.personalId);
    return {tests.isEmpty() ? "1 = 1" : tests.join(" AND "), values};
}

} // namespace morvel
