#pragma once

#include "core/db/database.h"

#include <functional>

namespace morvel {

/// Whether a number is in use outside the table.
using NumberTaken = std::function<bool(Id number)>;

/// Adds a row and gives it, in `numberColumn`, the number by which everything else refers to it: its key, unless an
/// imported row already holds that number, else the largest number plus 1, and the next while `alsoTaken` holds.
/// Returns the number.
Id insertWithStableNumber(Database& db, const char* table, const char* numberColumn, const Fields& fields,
                          const NumberTaken& alsoTaken = {});

/// Gives the row with this key its stable number by the same rule, for a row that was stored without one.
Id giveStableNumber(Database& db, const char* table, const char* numberColumn, Id key,
                    const NumberTaken& alsoTaken = {});

} // namespace morvel
