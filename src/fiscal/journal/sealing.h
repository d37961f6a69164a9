#pragma once

#include "core/db/value.h"

#include <QString>

namespace morvel {

class Database;
struct Closing;
struct Services;

/// The smallest and the largest BON_ID of a period; "0" when it has none.
QString GetFirstBonID(Database& db, Id period);
QString GetLastBonID(Database& db, Id period);

/// Writes the closing's head and totals into the journal, carries the master data forward, and stamps every row of
/// the period, which must hold no open order. From then on none of them changes. Call it inside a transaction.
void sealPeriod(const Services& services, const Closing& closing);

} // namespace morvel
