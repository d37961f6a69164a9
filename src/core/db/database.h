#pragma once

#include "core/db/database_source.h"
#include "core/db/read.h"
#include "core/db/steady_read.h"
#include "core/db/value.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace morvel {

class Dialect;

/// A column and the value that it is to get.
struct Field {
    const char* column;
    Value value;
};
using Fields = std::vector<Field>;

/// What a connection has asked of its engine. Each statement, commit and rollback is one round trip to a server.
struct Traffic {
    qint64 statements = 0;
    qint64 roundTrips = 0;

    Traffic operator-(const Traffic& earlier) const
    {
        return {statements - earlier.statements, roundTrips - earlier.roundTrips};
    }
};

/// What the rollback of a transaction inside another undoes.
enum class Nesting {
    FailsAll,    ///< the outer one too, which can then only roll back
    UndoesItsOwn ///< only its own work, through a savepoint
};

/// When `ReadAhead` sends its reads.
enum class ReadTime {
    Now,     ///< outside a transaction; inside one they go as they are made
    AtCommit ///< with the next commit, behind its writes and under its turn, as what is read right after it
};

/// One connection. Statements are prepared once and take their values through "?"; a failed one throws
/// DatabaseFailure. A lost connection is opened again by the next statement outside a transaction.
///
/// PostgreSQL is the stricter engine: bind a number to a number column and a text to a text column, list every
/// selected column in GROUP BY, and say where Null sorts.
class Database {
public:
    Database();
    ~Database();

    /// Closes what was open. Throws when the source cannot be opened or is no database.
    void open(const DatabaseSource& source, IfMissing ifMissing = IfMissing::Fail);
    void close();
    bool isOpen() const;
    const DatabaseSource& source() const;
    const Dialect& dialect() const;

    /// Returns the number of rows changed.
    int execute(const QString& sql, const Values& values = {});

    /// For a write whose count of changed rows nobody reads. Inside a transaction on a server it waits and goes with
    /// the next statement, or with the commit, in the same round trip; elsewhere it runs at once. Its failure is
    /// reported by that next statement or by the commit, and spoils the transaction as any failure does.
    void executeLater(const QString& sql, const Values& values = {});

    /// `insert` for a row whose key nobody needs; it waits as `executeLater` does.
    void insertLater(const char* table, const Fields& fields);

    /// Sends what waits now, so that a failure among it is known before something that cannot be undone, such as a
    /// signature.
    void sendWaiting();

    /// For a statement without values that is not worth keeping prepared: schema changes and scripts.
    void executeOnce(const QString& sql);

    /// Adds a row to a table of the main database and returns its key.
    Id insert(const char* table, const Fields& fields);

    /// Adds rows with the same columns to a table of the main database, many in one statement. They wait as
    /// `executeLater` does.
    void insertRows(const char* table, const std::vector<Fields>& rows);

    /// `update("tbl_temp", {{"tpGang", course}}, "ID = ?", {id})`; returns the number of rows changed.
    int update(const char* table, const Fields& fields, const QString& condition, const Values& values);
    /// `update` whose count of changed rows nobody needs; it waits as `executeLater` does.
    void updateLater(const char* table, const Fields& fields, const QString& condition, const Values& values);

    /// Hands each row over as it is read. PostgreSQL's driver holds a whole result, so read a huge one with
    /// `forEachOfMany`.
    void forEach(const QString& sql, const Values& values, const std::function<void(const Row&)>& use);

    /// `forEach` for a query whose result is too large to hold: a server hands it over through a cursor, a piece at a
    /// time, so that neither its driver nor the program ever holds it whole. Outside a transaction the cursor reads in
    /// one of its own that only reads, sees one moment and keeps no register waiting; `use` may read, but not write,
    /// until the last row is handed over.
    void forEachOfMany(const QString& sql, const Values& values, const std::function<void(const Row&)>& use);

    /// `forEach` for a read of many rows whose handler wants only some of their cells, or wants them as numbers.
    void forEachCells(const QString& sql, const Values& values, const CellHandler& use);

    std::vector<Row> rows(const QString& sql, const Values& values = {});

    /// The first row. All are read, so limit a query that may find many.
    std::optional<Row> row(const QString& sql, const Values& values = {});

    /// The first column of the first row; Null when there is none.
    Value value(const QString& sql, const Values& values = {});

    bool exists(const QString& sql, const Values& values = {}) { return row(sql, values).has_value(); }

    /// `value` for a read whose answer only a write to a table it reads changes. Inside a transaction no other
    /// register writes, so it is read once per transaction, again only after a write to one of its tables (the table
    /// that an insert, update or delete names); a rollback forgets what was read.
    Value steadyValue(const SteadyRead& read, const Values& values = {});
    /// Tells the open transaction what `steadyValue` would read, when another read has already given it. Under
    /// `strictChecks`, every answer told and every one given from memory is read again, unseen by the observer and
    /// uncounted, and one that differs throws `ProgramError`.
    void knowSteadyValue(const SteadyRead& read, const Values& values, const Value& known);

    /// Every row as the struct that `read` makes of it.
    template <class Read>
    auto list(const QString& sql, const Values& values, Read read)
    {
        std::vector<std::invoke_result_t<Read, const Row&>> records;
        forEach(sql, values, [&](const Row& found) { records.push_back(read(found)); });
        return records;
    }

    /// The first row as the struct that `read` makes of it.
    template <class Read>
    auto find(const QString& sql, const Values& values, Read read)
    {
        const std::optional<Row> found = row(sql, values);
        return found ? std::optional(read(*found)) : std::nullopt;
    }

    /// In lower case.
    QStringList tableNames();

    bool inTransaction() const;

    /// Runs the action once the outermost transaction is committed, or at once outside any. It must not throw.
    void afterCommit(std::function<void()> action);

    /// Runs the action should the running transaction, or one around it, be rolled back. It must not throw.
    void afterRollback(std::function<void()> action);

    /// Sees each statement before it runs, "COMMIT" too, and may throw in its place. For counting and failing them.
    using Observer = std::function<void(const QString& sql, const Values& values)>;
    void observe(Observer observer);

    /// Since the database was opened; the same count on every machine, unlike a time.
    Traffic traffic() const;

private:
    friend class Transaction;
    friend class HeldSetting;
    friend class ReadAhead;
    void begin(Nesting nesting);
    void readAhead(const std::vector<Read>& reads, ReadTime when);
    void endReadAhead();
    void holdAnswersOfCommit() noexcept;
    void openOnServer();
    void commit();
    void rollBack() noexcept;
    /// Hands rows over, through `alone` where the statement goes by itself, else with what waits, as `together`.
    template <class RunAlone>
    void readRows(const QString& sql, const Values& values, const bool& started, const RowHandler& together,
                  RunAlone alone);

    struct State;
    std::unique_ptr<State> state;
};

/// A setting of the engine's for the connection while one lives, taken back when the outermost one of its kind ends;
/// nothing on an engine that has no such setting.
class HeldSetting {
public:
    HeldSetting(const HeldSetting&) = delete;
    HeldSetting& operator=(const HeldSetting&) = delete;

protected:
    enum class Kind { PlansForValues, HashesInMemory, PagesInMemory };
    HeldSetting(Database& db, Kind kind);
    ~HeldSetting();

private:
    std::optional<QString> statement(bool on) const;

    Database& db;
    Kind kind;
};

/// While one lives, the server plans each statement of the connection for the values it is given. For a report over a
/// period that may be a day or a year: a plan for any values, which a server settles on after a few runs, guesses a
/// small period and would read a year through a loop over its lines.
class PlansForValues : public HeldSetting {
public:
    explicit PlansForValues(Database& db) : HeldSetting(db, Kind::PlansForValues) {}
};

/// While one lives, the server's hashes may hold in memory what a report over a year joins and sums, where the
/// memory the taps want would have them write it to disk in batches. Not for every report: a plan that hashes more
/// may then stand in for a better one.
class HashesInMemory : public HeldSetting {
public:
    explicit HashesInMemory(Database& db) : HeldSetting(db, Kind::HashesInMemory) {}
};

/// While one lives, SQLite keeps in memory the pages that a large transaction changes, such as a closing's stamps on
/// every row of its period, where its cache for the taps would write them into the log before the commit, some of
/// them more than once.
class PagesInMemory : public HeldSetting {
public:
    explicit PagesInMemory(Database& db) : HeldSetting(db, Kind::PagesInMemory) {}
};

/// Sends the reads that a tap is about to make, on a server, together in one round trip, and answers each of them
/// from what came back for as long as it lives, outside a transaction and until the register writes, opens one or
/// waits for input (a message shown inside the tap): what a transaction reads, and whatever is read after a write or
/// after such a wait, goes to the database as before. The reads are
/// those the record's functions send, text and values alike; one that is not made costs the server its work but no
/// round trip. Should they fail, each goes again on its own when it is made. On SQLite it does nothing. Under
/// `strictChecks` every answer given from it is read again, uncounted, and one that differs throws `ProgramError`.
/// One inside another adds its reads to the outer one's.
class ReadAhead {
public:
    ReadAhead(Database& db, const std::vector<Read>& reads, ReadTime when = ReadTime::Now);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

private:
    Database& db;
};

} // namespace morvel
