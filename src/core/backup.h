#pragma once

#include <QString>

namespace morvel {

struct Services;

/// Writes a zip archive into the folder (relative ones start at the program folder) and returns its path. It holds
/// the main database as of one moment, as a database file whatever the engine and also during training, the audit
/// log, and the key of their check values. Throws and leaves no partial archive; never replaces an earlier one.
QString backUpDatabase(const Services& services, const QString& folder);

/// The same, into the folder that the settings name.
QString backUpDatabase(const Services& services);

} // namespace morvel
