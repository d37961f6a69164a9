#pragma once

#include "core/db/value.h"

namespace morvel {

class Database;

/// Adds to an article's stock; a sale adds a negative quantity. The stock may fall below 0.
void addToStock(Database& db, Id articleNumber, double quantity);

} // namespace morvel
