#pragma once

#include <QString>

namespace morvel {

class Database;

/// The register's serial number in the open period's master data; "" when none was entered.
QString GetKasseSeriennr(Database& db);

} // namespace morvel
