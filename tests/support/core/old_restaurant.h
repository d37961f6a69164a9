#pragma once

#include "support/core/jet_file.h"

namespace morvel {

/// A small restaurant of the previous release, as its Jet file holds it: categories, articles, customers, side
/// dishes, ingredients, staff, tables and happy hours; the later release also its floor plan's levels, and three more
/// columns of staff.
std::vector<JetTable> oldRestaurant(bool laterRelease);

/// The table of that name; throws when there is none.
JetTable& oldTable(std::vector<JetTable>& tables, const QString& name);

/// Renames a column, so that the file lacks the one of the old name.
void renameOldColumn(std::vector<JetTable>& tables, const QString& table, const QString& from, const QString& to);

} // namespace morvel
