#pragma once

#include "core/db/database_source.h"

namespace morvel {

struct Services;

/// Opens the configured database for work: it must be this installation's, and is brought up to date.
/// Throws and leaves the connection closed.
void openForWork(const Services& services);

/// Whether the source is a file that isn't there.
bool isMissingFile(const Services& services, const DatabaseSource& source);

/// Tries a source on a connection of its own and writes nothing to it. Throws the reason why it can't be used.
void testSource(const Services& services, const DatabaseSource& source);

/// Makes the source this register's database. Throws; settings and connection change only once it has opened.
void switchToSource(const Services& services, const DatabaseSource& source, IfMissing ifMissing);

} // namespace morvel
