#pragma once

namespace morvel {

class Database;

/// What a new database holds.
void insertDefaultRows(Database& db);

/// The one row of each counter table, as it stands before the first sale.
void insertCounterRows(Database& db);

} // namespace morvel
