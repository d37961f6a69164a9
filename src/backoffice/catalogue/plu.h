#pragma once

#include "core/db/value.h"

#include <QStringList>

namespace morvel {

class Database;

/// Whether an article of any category has this PLU.
bool PLUExists(Database& db, const QString& plu);

/// The unused ones of a category's 99 PLUs, lowest first: two digits of the category, then 01 to 99.
QStringList freePlusOf(Database& db, Id categoryId);

/// The first of them; "" when all are used.
QString GetFreePLU(Database& db, Id categoryId);

} // namespace morvel
