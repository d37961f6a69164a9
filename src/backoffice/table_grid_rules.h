#pragma once

#include "core/db/value.h"
#include "core/settings.h"

#include <QString>

#include <functional>
#include <map>

// The numbered tables that the register shows while floor plans are off.

namespace morvel {

struct Services;

/// The rows that `count` tables take in `columns` columns.
int gridRows(int count, int columns);

/// The colours that tell who holds a table, blue-green-red.
struct TableColours {
    int own = 0; ///< tables of the logged-in operator
    int other = 0;
    int free = 0;
};

/// As the settings file has them now.
TableColours loadTableColours(const Services& services);

/// What to write for them.
Settings::Changes changesOf(const TableColours& colours);

/// Stores the names, by table number, and with them whatever `writeSettings` writes to the settings file: all or
/// none. Should the names fail after the settings were written, the grid's settings are put back.
void saveTableGrid(const Services& services, const std::map<Id, QString>& names,
                   const std::function<void()>& writeSettings);

} // namespace morvel
