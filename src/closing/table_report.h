#pragma once

#include "closing/revenue/bucket.h"
#include "closing/revenue/selection.h"
#include "core/records/order_kind.h"

#include <vector>

namespace morvel {

class Database;

/// What the report adds up: each table, or each level.
enum class TableGrouping { Table, Level };

/// The lines of one table, or of one level, of one order kind.
struct PlaceFigures {
    OrderKind kind = OrderKind::None;
    Id level = 0;
    Id table = 0; ///< 0 when grouped by level
    Bucket all;
    Bucket food;
    Bucket drinks;
};

/// The selected bills' lines of every kind by order kind, level and table; by level, only the bills on a level.
std::vector<PlaceFigures> placeFiguresOf(Database& db, const BillSelection& selection, TableGrouping grouping);

} // namespace morvel
