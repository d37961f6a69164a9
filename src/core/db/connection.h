#pragma once

#include "core/db/database_source.h"

namespace morvel {

class Database;
class Settings;
struct Services;

bool usesOdbc(const Settings& settings);

/// The main database that the settings name, with its password deciphered.
DatabaseSource configuredSource(const Services& services);

/// Stores the source in the settings, its password enciphered.
void storeSource(const Services& services, const DatabaseSource& source);

/// Throws when the open database belongs to another program.
void requireRegisterDatabase(Database& db);

/// Opens a register's database. An empty one gets its tables and default rows; one that belongs to another program
/// is refused. Throws and leaves the connection closed.
void openMainDatabase(Database& db, const DatabaseSource& source, IfMissing ifMissing = IfMissing::Fail);

/// Opens the shared connection anew: the source in the settings, or the training database during training. Throws.
void OpenDatabase(const Services& services);

} // namespace morvel
