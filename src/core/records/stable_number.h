#pragma once

#include "core/db/database.h"

namespace morvel {

/// Adds a row and gives it, in `numberColumn`, the number by which everything else refers to it: its key, unless an
/// imported row already holds that number, else the largest number plus 1. Returns the number.
Id insertWithStableNumber(Database& db, const char* table, const char* numberColumn, const Fields& fields);

/// Gives the row with this key its stable number by the same rule, for a row that was stored without one.
Id giveStableNumber(Database& db, const char* table, const char* numberColumn, Id key);

} // namespace morvel
