#pragma once

#include "core/db/database_source.h"
#include "core/failure.h"

namespace morvel {

struct Services;

/// Throws unless the logged-in operator may change the database settings now: in the office, with the right to the
/// settings, and not in training. Without a login, the administrator's password has been asked for instead.
void requireDatabaseSettings(const Services& services);

/// Opens the configured database for work: it must be this installation's, and is brought up to date.
/// Throws and leaves the connection closed.
void openForWork(const Services& services);

/// The password box of the database settings is empty and must be filled.
class MissingPassword : public Failure {
public:
    using Failure::Failure;
};

/// An ODBC source typed with an empty password box takes the stored password, but only while it is the stored source,
/// key for key and value for value, with the stored user: a password never goes anywhere else, nor over a line less
/// safe than the one it was saved for. Throws MissingPassword when it would.
DatabaseSource withStoredPassword(const Services& services, DatabaseSource entered);

/// Whether the source is a file that isn't there.
bool isMissingFile(const Services& services, const DatabaseSource& source);

/// Tries a source on a connection of its own and writes nothing to it. Throws the reason why it can't be used.
void testSource(const Services& services, const DatabaseSource& source);

/// Makes the source this register's database. Throws; settings and connection change only once it has opened.
void switchToSource(const Services& services, const DatabaseSource& source, IfMissing ifMissing);

} // namespace morvel
