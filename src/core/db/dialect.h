#pragma once

#include "core/db/database_source.h"
#include "core/db/schema.h"

#include <QStringList>

#include <optional>

class QSqlDatabase;

namespace morvel {

/// Every difference between SQLite and PostgreSQL. All other SQL is the same text on both.
///
/// Both engines get the SQL function fold(text), which lowers the case of all letters, umlauts included:
/// `WHERE fold(KName) = fold(?)`.
class Dialect {
public:
    explicit Dialect(Engine engine) : engine(engine) {}

    Engine kind() const { return engine; }

    QString driverName() const;

    /// Sets a connection up before it is opened.
    void configure(QSqlDatabase& connection, const DatabaseSource& source) const;

    /// Readies a connection that was just opened; the statements follow.
    void extend(QSqlDatabase& connection) const;
    QStringList connectStatements() const;

    /// Run once, when an empty database gets its tables: the server's own functions.
    QStringList creationStatements() const;
    /// What a server is told of its tables beyond their indexes, once they are made: how many rows alike the columns
    /// that the reports sum lines by hold together, so that it plans their groups for a few hundred, not for as
    /// many as there are lines. Each upgrade of the schema declares the functions and these anew.
    QStringList statisticsStatements() const;

    /// Whether statements joined by ";" travel to the engine together, in one round trip: those of a server do.
    bool sendsTogether() const { return engine == Engine::PostgreSql; }

    /// Whether a report sums rows alike in its statement: a server hashes them and sends only the sums, whereas SQLite
    /// would sort them all first, which takes longer than handing them out one by one.
    bool sumsGroups() const { return engine == Engine::PostgreSql; }
    /// Whether the driver holds a query's whole result before it hands over the first row, as a server's does.
    bool holdsWholeResults() const { return engine == Engine::PostgreSql; }
    /// SQLite takes the tables of `a CROSS JOIN b ON …` in the order written, so that a read sorted by the first
    /// table's index walks that index; a server neither needs nor takes the form.
    bool ordersCrossJoins() const { return engine == Engine::Sqlite; }

    /// Whether a read of many cells a row does better to have the server gather each row's cells into the text of one
    /// array: ODBC's driver costs far more for each cell that it hands over than for each character.
    bool gathersCells() const { return engine == Engine::PostgreSql; }

    /// Whether a write outside a transaction waits, of itself, for another register's transaction to end.
    bool loneWritesWait() const { return engine == Engine::Sqlite; }

    /// Whether `newKey` tells the key of the row inserted last. SQLite builds a temporary table for each RETURNING.
    bool remembersNewKey() const { return engine == Engine::Sqlite; }
    qint64 newKey(const QSqlDatabase& connection) const;

    /// Open every transaction: they wait until no other register is writing, and keep them out until the end.
    /// On a server the last gives one row, which names the transaction.
    QStringList beginStatements() const;

    /// Takes the values of that row: 1 when the transaction was committed, 0 when not, Null when nobody can tell.
    QString outcomeQuery() const;

    /// First in a transaction that only reads: all its queries see one moment, and nobody waits for it.
    QString snapshotStatement() const;

    /// Makes the server plan each statement for the values it is given, or again, with false, once for any values
    /// after a few runs, as the taps want it. None on SQLite, whose plans never look at the values.
    std::optional<QString> valuePlansStatement(bool on) const;

    /// Lets the server's hashes hold several times the memory of a sort, or again, with false, as much as the taps
    /// want. None on SQLite, which hashes nothing.
    std::optional<QString> hashMemoryStatement(bool on) const;
    /// What `PagesInMemory` sets and takes back: a page cache for a large write on SQLite, none on a server, whose
    /// own buffers serve every connection.
    std::optional<QString> pageMemoryStatement(bool on) const;

    QString columnType(ColumnType type) const;
    /// How a table keeps its rows, none where as the engine would: on a server, the room a page keeps free for the
    /// new versions of the rows that a closing seals. Given when the table is made and again after each upgrade.
    QString storageParameters(const Table& table) const;
    QString tableNamesQuery() const;
    std::optional<QString> continueKeyStatement(const Table& table) const;
    /// An expression that gives the key of the table's next row, as the engine would give it, so that the row can be
    /// written with its key later in the same transaction. A server keeps the key from being given again at once;
    /// SQLite only once the row is in, so write it before the next key is asked for.
    QString nextKeyExpression(const Table& table) const;
    /// An expression that gives the highest key the table has ever given, also to a row since deleted, or 0.
    QString lastKeyExpression(const Table& table) const;
    /// Lets the keys of an emptied table start at 1 again.
    QString restartKeysStatement(const Table& table) const;

private:
    Engine engine;
};

/// A text that `make` writes once for each engine, handed out for the dialect's engine: for a statement of a tap
/// whose words differ between the engines.
template <QString (*make)(const Dialect&)>
const QString& onceForEachEngine(const Dialect& dialect)
{
    static const QString texts[] = {make(Dialect(Engine::Sqlite)), make(Dialect(Engine::PostgreSql))};
    return texts[dialect.kind() == Engine::Sqlite ? 0 : 1];
}

} // namespace morvel
