#pragma once

#include <QString>

namespace morvel {

class Database;
struct Services;

/// The schema's version, such as "3.6.20"; "" when the database names none.
QString GetDBVersion(Database& db);

/// The first, second or third number of a dotted version; 0 for any other.
int GetVersionPart(const QString& version, int part);

/// Throws when the database is of a newer version than the program, which would not know what its columns mean.
/// Called before anything is written to it.
void refuseNewerSchema(Database& db);

/// Applies the upgrades to a database without a version, or of an earlier revision of the program's minor version.
void CheckDBUpgrade(const Services& services);

/// Runs the lines newer than the database from the update.ini built into the program. A file of that name in the
/// program folder is never read: whoever can drop a file there could run SQL on a shared database.
void ApplyDBUpgrades(const Services& services);

/// The same for these lines. Each version is one transaction: a failure throws and leaves the database at the
/// version before. Once a version was applied, a server's functions and statistics are declared anew.
void ApplyDBUpgrades(const Services& services, const QString& script);

} // namespace morvel
