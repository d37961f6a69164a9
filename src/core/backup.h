#pragma once

#include <QString>

#include <functional>

namespace morvel {

class Settings;
struct Services;

/// Writes a zip archive into the folder (relative ones start at the program folder) and returns its path: a new file,
/// its owner's only. It holds the main database as of one moment, as a database file whatever the engine and also
/// during training, and the audit log. With a backup password it also holds the other files of data/, the key file
/// and the software TSE's folder, all encrypted so that only the backup password opens them; without one, the two
/// databases lie in it in clear, and the key file is not in it. Throws and leaves no partial archive; never replaces
/// an earlier one.
QString backUpDatabase(const Services& services, const QString& folder);

/// Whether the logged-in operator may back up into another folder than the stored one: the administrator, or who
/// holds the right "Einstellungen".
bool mayChooseBackupFolder(const Services& services);

/// The exit dialog's backup, which keeps its folder as the new backup folder. Throws for another folder than the
/// stored one unless mayChooseBackupFolder.
QString backUpAtExit(const Services& services, const QString& folder);

/// Whether backups are encrypted and hold the whole program folder.
bool hasBackupPassword(const Settings& settings);

/// Makes a new backup key, keeps its public half in the settings and its private half wrapped by the password, which
/// itself is stored nowhere. Needs the right "Einstellungen"; throws for a short password or two that differ.
void setBackupPassword(const Services& services, const QString& password, const QString& repeated);

/// Unpacks a backup into an empty or new folder, which then works on its database file as the register that was
/// backed up, with its register number. Asks for the password of an encrypted backup only. Writes files and folders
/// only, each inside the folder, and the folder appears only once it is complete. Returns whether the key file came
/// with it: a backup without a password lacks it, and the PINs hold only once it is copied back. Throws for a wrong
/// password, an archive that is not a sound backup, or a folder that is not empty, and leaves the folder as it was.
bool restoreBackup(const QString& file, const QString& home, const std::function<QString()>& askPassword);

/// The same, into the folder that the settings name.
QString backUpDatabase(const Services& services);

} // namespace morvel
