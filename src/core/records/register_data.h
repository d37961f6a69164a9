#pragma once

#include "core/db/steady_read.h"
#include "core/db/value.h"

#include <QString>

namespace morvel {

class Database;

/// The register's serial number in a period's master data, bound to the period.
inline constexpr SteadyRead registerSerialRead("SELECT KASSE_SERIENNR FROM Stamm_Kassen WHERE ID = "
                                               "(SELECT MIN(ID) FROM Stamm_Kassen WHERE Z_NR = ?)");

/// The register's serial number in the open period's master data; "" when none was entered.
QString GetKasseSeriennr(Database& db);
/// For a transaction that has read it, as Null when there is none, along with other things.
void knowKasseSeriennr(Database& db, Id period, const Value& serial);

} // namespace morvel
