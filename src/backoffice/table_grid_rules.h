#pragma once

#include "core/db/value.h"

#include <QString>

#include <map>

// The numbered tables that the register shows while floor plans are off.

namespace morvel {

struct Services;

/// The rows that `count` tables take in `columns` columns.
int gridRows(int count, int columns);

/// What the table settings screen edits.
struct TableGrid {
    int count = 30;
    int columns = 5;
    int rows = 6;
    int ownColor = 0;   ///< tables of the logged-in operator, blue-green-red
    int otherColor = 0; ///< of other operators
    int freeColor = 0;
    std::map<Id, QString> names; ///< the names typed since the screen opened, by table number
};

/// As the settings file has it now, without names.
TableGrid loadTableGrid(const Services& services);

/// Writes the settings and the names, all or none.
void saveTableGrid(const Services& services, const TableGrid& grid);

} // namespace morvel
