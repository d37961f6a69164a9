#pragma once

#include "core/db/value.h"

#include <memory>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace morvel {

/// What Qt's driver opened, configured and will close: the program's own SQLite, which the driver links too.
sqlite3* handleOf(const QSqlDatabase& connection);

/// One statement prepared on an SQLite connection and run through SQLite's own interface: each value is bound and
/// each cell read as it is, without the driver's placeholder names, column records and variants around every one.
/// Values and cells are of the kinds the driver gave: integers as qlonglong, floats as double, text as QString,
/// blobs as QByteArray.
class SqliteStatement {
public:
    /// Throws DatabaseFailure with SQLite's own words when the text is not one statement it takes.
    SqliteStatement(sqlite3* handle, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Runs it to its end, which is where SQLite commits an INSERT … RETURNING and reports some failures, and leaves
    /// it ready for the next run. Returns the number of rows that a write changed; a read changes none. After a
    /// failure it must not be run again.
    int run(const Values& values, const RowHandler& use);
    /// A read that hands each row over as its cells, which are read only as they are asked for.
    void readCells(const Values& values, const CellHandler& use);

private:
    template <class Each>
    int runWith(const Values& values, Each each);
    void bind(const Values& values);
    Row readRow();
    [[noreturn]] void fail() const;

    sqlite3* handle;
    sqlite3_stmt* statement = nullptr;
    QString sql;
    std::shared_ptr<const Row::Names> names; ///< read with the first row
};

} // namespace morvel
