#pragma once

#include <QString>

namespace morvel {

struct Services;

/// Writes a zip archive into the folder (relative ones start at the program folder) and returns its path. It holds
/// the main database as of one moment, as a database file whatever the engine and also during training, the audit
/// log, and the key of their check values. Throws and leaves no partial archive; never replaces an earlier one.
QString backUpDatabase(const Services& services, const QString& folder);

/// Whether the logged-in operator may back up into another folder than the stored one: the administrator, or who
/// holds the right "Einstellungen".
bool mayChooseBackupFolder(const Services& services);

/// The exit dialog's backup, which keeps its folder as the new backup folder. Throws for another folder than the
/// stored one unless mayChooseBackupFolder.
QString backUpAtExit(const Services& services, const QString& folder);

/// The same, into the folder that the settings name.
QString backUpDatabase(const Services& services);

} // namespace morvel
