#pragma once

namespace morvel {

class Database;

/// What a new database holds.
void insertDefaultRows(Database& db);

} // namespace morvel
