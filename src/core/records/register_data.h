#pragma once

#include "core/db/value.h"

#include <QString>

namespace morvel {

class Database;

/// The register's serial number in the open period's master data; "" when none was entered.
QString GetKasseSeriennr(Database& db);
/// Tells the open transaction what GetKasseSeriennr would read, when another read has given it; Null for none.
void knowKasseSeriennr(Database& db, const Value& serial);

} // namespace morvel
