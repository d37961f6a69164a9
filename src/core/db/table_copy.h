#pragma once

#include "core/db/schema.h"

#include <vector>

namespace morvel {

/// Replaces the tables' rows in `target` by those of `source`, keys included, in one transaction. The engines may
/// differ. The source is only read; its registers wait meanwhile, so the copy shows one moment.
void copyTables(Database& source, Database& target, const std::vector<Table>& tables);

} // namespace morvel
