#pragma once

#include "core/db/database.h"

#include <QStringList>

#include <vector>

namespace morvel {

class Cipher;
class Clock;
class ProgramFolder;

/// The record of operator actions, in a database file of its own.
class AuditLog {
public:
    /// A missing file is restored from the default backup, or made anew. Throws when it cannot be opened.
    AuditLog(const ProgramFolder& folder, const Clock& clock, const Cipher& cipher);

    /// Never fails: the action it records has already happened. A row that the disk refuses goes with the next one.
    void append(const QString& action);

    /// The same for many actions, with one write to the disk.
    void appendAll(const QStringList& actions);

    /// All recorded actions, oldest first.
    QStringList actions();

    /// Whether the file was missing at the start, and was restored from the default backup or made anew.
    bool wasMissing() const { return missing; }

private:
    struct Entry {
        QString moment;
        QString action;
    };

    const Clock& clock;
    const Cipher& cipher;
    Database db;
    std::vector<Entry> unwritten;
    bool missing = false;
};

} // namespace morvel
