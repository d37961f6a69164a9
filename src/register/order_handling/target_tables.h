#pragma once

#include "core/db/value.h"

#include <QString>

#include <vector>

namespace morvel {

struct Services;

/// Which tables are offered for lines to be put on. A reservation keeps none off the list.
enum class TableOffer {
    NotOthers, ///< the numbered tables that nobody else holds; on a floor plan, all
    OnlyFree,  ///< those without an open order
};

struct TargetTable {
    Id number = 0;
    QString name;
};

std::vector<TargetTable> numberedTargetTables(const Services& services, TableOffer offer);
std::vector<TargetTable> targetTablesOfLevel(const Services& services, Id level, TableOffer offer);

} // namespace morvel
