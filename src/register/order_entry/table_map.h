#pragma once

#include "core/db/read.h"
#include "core/db/value.h"
#include "core/records/floor_plans.h"
#include "core/records/stored_color.h"

#include <QString>

#include <vector>

// What the table map shows. Reading it takes a few queries, however many tables there are.

namespace morvel {

struct Services;

class Settings;
struct SettingKey;

/// A table of the numbered grid.
struct GridTable {
    Id number = 0;
    QString caption; ///< the name, and below it who else holds the table
    int color = 0;
    QString reservations; ///< as `GetTischReservations` tells them
};

/// A table of a floor plan.
struct PlanTable {
    Id number = 0;
    QRectF place;
    QString caption;
    StoredColor color;
    bool enabled = true; ///< false for somebody else's table that the operator may not look at
};

/// One of the colours that tell who holds a table, its default for a value that is no number.
int colorSetting(const Settings& settings, const SettingKey& key);

/// Whether [GLOBAL] TischFunktion asks for floor plans in place of the numbered grid.
bool usesFloorPlan(const Settings& settings);

/// The tables from 1 to [GLOBAL] TischMenge.
std::vector<GridTable> gridTables(const Services& services);

std::vector<PlanTable> planTables(const Services& services, Id level);

/// What gridTables and planTables read.
std::vector<Read> gridTablesReads();
std::vector<Read> planTablesReads(Id level);

/// The levels that the logged-in operator may use. One without a font has that of the level before it.
std::vector<Level> levelsOfOperator(const Services& services);

} // namespace morvel
