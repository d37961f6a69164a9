#pragma once

#include <QString>

namespace morvel {

class Database;

/// The register's serial number in the open period's master data; "" when none was entered.
QString GetKasseSeriennr(Database& db);
/// For a transaction that has read it along with other things.
void knowKasseSeriennr(Database& db, const QString& serial);

} // namespace morvel
