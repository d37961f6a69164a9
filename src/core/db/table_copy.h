#pragma once

#include "core/db/database_source.h"
#include "core/db/schema.h"

#include <vector>

namespace morvel {

/// Replaces the tables' rows in `target` by those of `source`, keys included, in one transaction. The engines may
/// differ. The copy shows the source as of one moment, and its registers go on trading meanwhile.
void copyTables(const DatabaseSource& source, Database& target, const std::vector<Table>& tables);

} // namespace morvel
