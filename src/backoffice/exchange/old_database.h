#pragma once

#include "core/db/value.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace morvel {

/// The previous release's database, opened read-only. Tests put a database of their own in its place.
class OldDatabase {
public:
    virtual ~OldDatabase() = default;

    /// The user tables' names.
    virtual QStringList tables() = 0;

    /// The named columns of every row, in stored order, as typed values: texts, whole numbers, doubles, booleans as 0
    /// or 1, dates, Null. Throws a Failure naming a table or column that the file lacks.
    virtual std::vector<Values> read(const QString& table, const QStringList& columns) = 0;
};

/// What the user is told when a file does not open as the old database.
inline constexpr const char* noOldDatabase =
    "Keine Verbindung mit der Datenbank.\nÜberprüfen Sie Ihre Datenbank-Quelle.";

/// Opens a Jet file (.mdb) without ever writing it; a password set on it does not guard the reading. Throws a
/// Failure when the file cannot be opened as such.
std::unique_ptr<OldDatabase> openJetDatabase(const QString& path);

} // namespace morvel
