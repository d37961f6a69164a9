#pragma once

#include "core/db/value.h"

#include <QMetaType>

#include <memory>

class QSqlDatabase;

namespace morvel {

/// What Qt's ODBC driver opened, configured and will close: the connection's handle, for the program's own statements.
void* odbcHandleOf(const QSqlDatabase& connection);

/// One statement on an ODBC connection, run through the ODBC interface itself: each value is bound and each cell read
/// as it is, without the driver's field records and variants around every one. Values and cells are of the kinds that
/// Qt's driver gave: the column's type decides, so a BIGINT is a qlonglong, a DOUBLE PRECISION or NUMERIC a double, a
/// text a QString (an empty one is never Null), a BYTEA a QByteArray.
///
/// A text with several statements gives one result after the other: `execute`, then `readResult` for each, with
/// `nextResult` between them.
class OdbcStatement {
public:
    /// What a result's columns are called and how their cells are read; kept with a text that is run again with
    /// values of the same kinds, for a column that is a value has that value's type.
    struct Shape {
        std::shared_ptr<const Row::Names> names;
        std::vector<QMetaType::Type> kinds;
    };
    /// What a shape is kept by beside the text: the kinds of the values.
    static QString kindsOf(const Values& values);

    /// Prepared once, to be run many times; a statement that goes as it is runs `executeDirectly` instead. Throws
    /// DatabaseFailure with the driver's own words.
    OdbcStatement(void* connection, const QString& sql, bool prepared = true);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    /// Binds the values, which must outlive the run, and runs the prepared text up to its first result.
    void execute(const Values& values);
    /// Runs a text that was not prepared.
    void executeDirectly();

    /// Hands each row of the current result over, reading it to its end, where a failure may come, and returns the
    /// number of rows that a write changed. `shape` is learnt from the first result that has columns.
    int readResult(Shape& shape, const RowHandler& use);
    /// To the next result of a text with several statements; throws when there is none or it failed.
    void nextResult();

    /// Done with the results, ready to run again. After a failure it must not be run again.
    void close();

    /// The whole run of a text with one statement.
    int run(const Values& values, const RowHandler& use);

private:
    void bind(const Values& values);
    void describe(Shape& shape, short columns) const;
    Value readCell(unsigned short column, QMetaType::Type kind);
    void check(short outcome) const;
    [[noreturn]] void fail() const;

    void* connection;
    void* statement = nullptr;
    QString sql;
    Shape shape;        ///< for `run`
    QString shapeKinds; ///< of the values that it was learnt with
    /// What the values are bound from while a run lasts: numbers as they are, texts in place.
    struct Bound;
    std::vector<Bound> bound;
};

} // namespace morvel
