#pragma once

#include "closing/closing_place.h"

#include <QString>

#include <vector>

// TBL_ZAB_OTISCHE: the orders that were still open when a period was closed.

namespace morvel {

class Database;
struct Services;

/// Records the open orders of all registers for the closing in preparation. The office takes the customer's discount
/// off their amounts; the register does not.
void recordOpenTables(Database& db, ClosingPlace place);

struct RecordedTable {
    QString level;
    QString name;
    double amount = 0;
};

/// The tables recorded at a closing, under their present names. With floor plans, only those on a plan.
std::vector<RecordedTable> tablesOpenAt(const Services& services, qint64 closingNumber);

} // namespace morvel
