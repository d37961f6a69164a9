#pragma once

#include "core/write_refusal.h"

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

    /// Whether the register's own files, such as the profiles and receipt texts of `data/`, may be written now; the
    /// office refuses it in training. Not what the folder holds, so a folder handed out to read may be told too.
    WriteRefusal& writeRefusal() const { return refusal; }

    /// Writes a text file of the register (see `WriteAppFile`), unless that is refused.
    void writeAppFile(const QString& storedPath, const QString& text) const;

private:
    QString rootPath;
    mutable WriteRefusal refusal;
};

/// This machine and this program folder, as the database's claims of register numbers name them.
QString installationId(const ProgramFolder& folder);

} // namespace morvel
