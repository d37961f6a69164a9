#pragma once

#include "core/db/read.h"
#include "core/db/value.h"

#include <QHash>
#include <QString>

// The numbered tables, shown as a grid while floor plans are off.

namespace morvel {

class Database;
class Settings;

/// The most numbered tables the grid can be given, as its count list offers them.
constexpr int mostNumberedTables = 30;

/// The tables are numbered from 1 to this.
int numberedTableCount(const Settings& settings);

/// The names of those that have one, by table number.
QHash<Id, QString> allTableNames(Database& db);
/// What allTableNames reads.
Read allTableNamesRead();

/// "" for a table without a name.
QString GetTischName(Database& db, Id table);
/// What GetTischName reads.
Read tableNameRead(Id table);

/// The name, or else the number.
QString GetTischNameOrNr(Database& db, Id table);

/// Gives the table this name, as typed; "" leaves it without one.
void storeTableName(Database& db, Id table, const QString& name);

} // namespace morvel
