#pragma once

#include <QString>

namespace morvel {

/// The folder that holds one register's settings, data files and databases.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& root);

    const QString& root() const { return rootPath; }

    /// The full path of a stored one. Backslashes are separators; a relative path starts at the program folder.
    QString path(const QString& storedPath) const;

    /// How a chosen file is stored: relative to the folder, with backslashes, when it lies inside it, else in full.
    QString storedPath(const QString& fullPath) const;

    /// Creates the folder and adds each data file that it lacks. Throws when the folder cannot be written.
    void setUp() const;

private:
    QString rootPath;
};

/// This machine and this program folder, as the database's claims of register numbers name them.
QString installationId(const ProgramFolder& folder);

} // namespace morvel
