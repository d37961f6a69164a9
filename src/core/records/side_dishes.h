#pragma once

#include "core/db/value.h"

#include <QString>

#include <vector>

namespace morvel {

class Database;
struct Services;

/// A row of tbl_beilage. Order lines store the name, not a number.
struct SideDish {
    Id id = 0;
    Id number = 0;    ///< bOrID
    QString name;     ///< Beilage
    int position = 0; ///< SortID
};

/// In the order of the register's keys.
std::vector<SideDish> allSideDishes(Database& db);

/// Adds it behind all others and returns its stable number.
Id appendSideDish(const Services& services, const QString& name);

void renameSideDish(const Services& services, Id id, const QString& name);

/// Gives them the positions 1, 2, 3 … in this order.
void storeSideDishOrder(Database& db, const std::vector<SideDish>& dishes);

/// Closes the gap that it leaves.
void deleteSideDish(Database& db, Id id);

} // namespace morvel
