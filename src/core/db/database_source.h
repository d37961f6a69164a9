#pragma once

#include <QString>

namespace morvel {

enum class Engine { Sqlite, PostgreSql };

/// Where a database lies.
struct DatabaseSource {
    Engine engine = Engine::Sqlite;
    QString name; ///< the file's path, or the ODBC source's name or connection string
    QString user;
    QString password;

    static DatabaseSource file(const QString& path) { return {Engine::Sqlite, path, {}, {}}; }
};

/// What opening does about a database file that isn't there.
enum class IfMissing { Fail, Create };

} // namespace morvel
