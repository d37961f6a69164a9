#pragma once

#include "core/db/value.h"

#include <optional>
#include <vector>

struct sqlite3;

namespace morvel {

/// So many lines of a PLU with one quantity and one unit price.
struct LinesAlikeCount {
    double quantity = 0;
    double price = 0;
    qint64 lines = 0;
};

/// The lines of one PLU as the SQLite aggregate `plu_lines` counts them.
struct PluLineCounts {
    QString plu;
    Id firstLine = 0; ///< the lowest ID
    std::vector<LinesAlikeCount> alike;
};

/// Gives a SQLite connection the aggregate `plu_lines(plu, quantity, price, id)`: it counts the lines alike of each PLU
/// and finds each one's first line, the same as reading every line would, in one value for `pluLinesIn`. A year of
/// lines holds a few hundred such counts; SQLite would sort every line to group them, and hands each one over to the
/// program more slowly than the aggregate counts it.
void addPluLinesFunction(sqlite3* handle);

/// The PLUs that `plu_lines` counted, in no order; none where it had no lines. Null where a cell was not as the
/// aggregate takes it: a PLU that is no text of ASCII characters, or a quantity or price that is no number, so that
/// the lines must be read as `Value` reads them, one by one.
std::optional<std::vector<PluLineCounts>> pluLinesIn(const Value& said);

} // namespace morvel
