#include "core/db/database.h"

#include "core/db/answers_ahead.h"
#include "core/db/dialect.h"
#include "core/db/link.h"
#include "core/db/schema.h"
#include "core/db/statement_queue.h"
#include "core/db/steady_cache.h"
#include "core/db/transaction.h"
#include "core/db/transaction_levels.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/logging.h"
#include "core/strict_checks.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace morvel {

namespace {

using Actions = TransactionLevels::Actions;

/// What is done once the work is stored or undone. One that fails cannot undo the commit, so the others still run;
/// a booked sale is never reported as failed for it.
void runHooks(const Actions& actions)
{
    for (const auto& action : actions) {
        try {
            action();
        } catch (const std::exception& error) {
            qCCritical(dbLog).noquote() << "an action after a commit or rollback failed:" << typeOf(error)
                                        << error.what();
        }
    }
}

bool onlyReads(const QString& sql)
{
    return QStringView(sql).trimmed().startsWith(u"SELECT", Qt::CaseInsensitive);
}

/// A write outside a transaction must not slip into another register's, which relies on what it has read.
template <class Work>
void takingTurns(Database& db, const QString& sql, Work work)
{
    if (db.inTransaction() || db.dialect().loneWritesWait() || onlyReads(sql))
        return work();
    Transaction transaction(db);
    work();
    transaction.commit();
}

/// After a failure while a cursor read inside a transaction: the transaction may be lost already.
void closeQuietly(Link& live, const QString& cursor)
{
    try {
        live.run("CLOSE " + cursor, {}, {});
    } catch (const DatabaseFailure&) {
        // Then the cursor has gone with it.
    }
}

std::pair<QByteArray, Values> insertStatement(const char* table, const Fields& fields)
{
    QByteArray columns;
    Values values;
    values.reserve(fields.size());
    for (const Field& field : fields) {
        columns.append(values.empty() ? "" : ", ").append(field.column);
        values.push_back(field.value);
    }
    const QByteArray marks = QByteArray(", ?").repeated(static_cast<qsizetype>(fields.size())).mid(2);
    return {"INSERT INTO " + QByteArray(table) + " (" + columns + ") VALUES (" + marks + ')', std::move(values)};
}

std::pair<QByteArray, Values> updateStatement(const char* table, const Fields& fields, const QString& condition,
                                              const Values& values)
{
    QByteArray assignments;
    Values all;
    for (const Field& field : fields) {
        assignments.append(all.empty() ? "" : ", ").append(field.column).append(" = ?");
        all.push_back(field.value);
    }
    all.insert(all.end(), values.begin(), values.end());
    return {"UPDATE " + QByteArray(table) + " SET " + assignments + " WHERE " + condition.toUtf8(), std::move(all)};
}

} // namespace

struct Database::State {
    std::optional<DatabaseSource> source;
    Dialect dialect{Engine::Sqlite};
    std::shared_ptr<Link> link; ///< none while the connection is lost
    TransactionLevels levels;
    Values transaction; ///< what the server knows the outermost by

    /// A statement of the open transaction has failed. The engine may have rolled back by itself then, and a further
    /// write would stand alone; so nothing runs until the transaction has been given up.
    bool spoilt = false;
    Observer observer;
    Traffic traffic;
    qint64 writes = 0; ///< statements other than reads, so that one which only read is given up for free

    SteadyCache steady;   ///< what the open transaction has read through steadyValue
    StatementQueue queue; ///< what waits to go with the next statement

    struct Resolved {
        QString sql;
        QStringList tables;
    };
    std::map<const SteadyRead*, Resolved> resolved; ///< each steady read's text for the engine, and its tables

    /// Answers that are to be read again once the rows being handed over are all read.
    struct Check {
        QString sql;
        Values values;
        Value answer;
    };
    std::vector<Check> checks;
    int handingOver = 0; ///< rows of a statement are being handed over, and no other statement may run
    int cursorsOpen = 0; ///< by `forEachOfMany`, each inside the one before
    /// A number for each query that `forEachOfMany` has read, by its text and the kinds of its values. Its cursor is
    /// named after it, as the connection knows the rows of a fetch by the fetch's text, which would otherwise be the
    /// same for every query.
    std::unordered_map<QString, int> cursorQueries;
    bool readsAlone = false;           ///< the connection is inside a transaction of its own that a cursor reads in
    std::array<int, 3> settingsHeld{}; ///< how many `HeldSetting`s of each kind live

    AnswersAhead ahead;         ///< while a `ReadAhead` lives, and until the next write or transaction
    int readingAhead = 0;       ///< the `ReadAhead`s alive
    std::vector<Read> atCommit; ///< reads that are to go with the next commit
    /// Forgets the answers once the program waits for input, as a message on the screen does inside a tap: what is
    /// read after it is read afresh.
    QMetaObject::Connection forgetOnWait;

    const Resolved& resolve(const SteadyRead& read)
    {
        const auto known = resolved.find(&read);
        if (known != resolved.end())
            return known->second;
        QString sql = read.sql(dialect);
        QStringList tables = tablesRead(sql);
        return resolved.emplace(&read, Resolved{std::move(sql), std::move(tables)}).first->second;
    }

    void check() const
    {
        if (!source)
            throw DatabaseFailure("Die Datenbank ist nicht geöffnet.");
        if (spoilt)
            throw DatabaseFailure("Der Vorgang wurde nach einem Datenbankfehler abgebrochen.");
    }

    /// Shows the statement to the observer, which may fail it, and counts it. A write forgets what was read of the
    /// table that it changes.
    void announce(const QString& sql, const Values& values)
    {
        try {
            if (observer)
                observer(sql, values);
        } catch (const DatabaseFailure&) {
            spoilt = !levels.empty();
            throw;
        }
        if (sql != "COMMIT")
            ++traffic.statements;
        if (!onlyReads(sql)) {
            ++writes;
            steady.forget(tableWritten(sql));
            ahead.forget(); // what is read after a write, or inside a transaction, goes to the database
            if (sql != "COMMIT")
                ahead.forgetAtCommit();
        }
    }

    /// Runs the work on a live connection, with the statements that wait before it. What is safe to repeat gets a
    /// second try on a new one: a statement outside a transaction that only reads, and whatever opens a transaction.
    template <class Work>
    void attempt(const QString& sql, const Values& values, bool repeatable, Work work)
    {
        check();
        announce(sql, values);
        const StatementQueue::Taken before = queue.take();
        deliver(before.statements, before.opens, repeatable || before.opens, work);
    }

    template <class Work>
    void deliver(const std::vector<Link::Statement>& before, bool opens, bool repeatable, Work work)
    {
        try {
            if (!link)
                link = std::make_shared<Link>(*source);
        } catch (const DatabaseFailure&) {
            spoilt = !levels.empty(); // what was to go with it is gone
            throw;
        }
        const std::shared_ptr<Link> used = link; // a row handler may lose or close the connection
        try {
            ++traffic.roundTrips;
            work(*used, before);
        } catch (const DatabaseFailure&) {
            if (!opens && !levels.empty()) {
                spoilt = true;
                throw;
            }
            if (opens)
                used->rollBack(); // the server answers nothing else inside a failed transaction
            if (!used->answers()) {
                link.reset();
                ahead.emptyAtCommit(); // they come again
                if (repeatable)
                    return deliver(before, opens, false, work);
            }
            spoilt = !levels.empty();
            throw;
        }
    }

    /// Sends what waits, and the statement after it, together.
    int run(const QString& sql, const Values& values, const RowHandler& use = {})
    {
        int changed = 0;
        attempt(sql, values, onlyReads(sql), [&](Link& live, const std::vector<Link::Statement>& before) {
            if (before.empty())
                changed = live.run(sql, values, use);
            else
                changed = live.runTogether(withLast(before, {sql, values, use}));
        });
        return changed;
    }

    static std::vector<Link::Statement> withLast(std::vector<Link::Statement> before, Link::Statement last)
    {
        before.push_back(std::move(last));
        return before;
    }

    /// Whether a write may wait for the next statement: only inside a transaction on a server, and not inside one
    /// whose failure its caller catches, which must see it at once.
    bool letsWait() const { return dialect.sendsTogether() && !levels.empty() && !levels.anySavepoint(); }

    void wait(const QString& sql, const Values& values, RowHandler use = {})
    {
        check();
        announce(sql, values);
        queue.add({sql, values, std::move(use)});
    }

    /// Sends what waits, alone.
    void sendWaiting()
    {
        if (queue.empty())
            return;
        auto [before, last] = queue.takeWithLast();
        check();
        deliver(before.statements, before.opens, before.opens,
                [&](Link& live, const std::vector<Link::Statement>& earlier) {
                    live.runTogether(withLast(earlier, last));
                });
    }

    /// Reads the answer again, with what waits before it, unseen by the observer and uncounted, and compares it.
    void recheck(const Check& answer)
    {
        const Traffic counted = traffic;
        std::optional<Value> read;
        const RowHandler first = [&](const Row& row) {
            if (!read)
                read = row.at(0);
        };
        check();
        const StatementQueue::Taken before = queue.take();
        try {
            deliver(before.statements, before.opens, before.opens,
                    [&](Link& live, const std::vector<Link::Statement>& earlier) {
                        if (earlier.empty())
                            live.run(answer.sql, answer.values, first);
                        else
                            live.runTogether(withLast(earlier, {answer.sql, answer.values, first}));
                    });
        } catch (...) {
            traffic = counted;
            throw;
        }
        traffic = counted;
        const Value stored = read.value_or(Value());
        if (!sameAnswer(stored, answer.answer))
            throw ProgramError(QString("A steady read was told \"%1\" where the database holds \"%2\": %3")
                                   .arg(answer.answer.isNull() ? "Null" : answer.answer.variant().toString(),
                                        stored.isNull() ? "Null" : stored.variant().toString(), answer.sql));
    }

    /// Compares the answer with the database now, or once the rows being handed over are all read.
    void recheckWhenFree(Check answer)
    {
        if (handingOver > 0)
            checks.push_back(std::move(answer));
        else
            recheck(answer);
    }

    /// Runs a read that hands rows over; what is to be read again waits until its last row is handed over.
    template <class Work>
    void handingRowsOver(Work work)
    {
        ++handingOver;
        try {
            work();
        } catch (...) {
            --handingOver;
            checks.clear();
            throw;
        }
        if (--handingOver == 0)
            recheckPending();
    }

    void recheckPending()
    {
        for (const Check& answer : std::exchange(checks, {}))
            recheck(answer);
    }

    /// Sends the reads that are not held yet together, in one round trip, and holds their answers.
    void sendAhead(const std::vector<Read>& reads)
    {
        struct Answer {
            Read read;
            std::vector<Row> rows;
        };
        std::vector<Answer> answers;
        for (const Read& read : reads) {
            const auto same = [&](const Answer& answer) {
                return answer.read.sql == read.sql && sameValues(answer.read.values, read.values);
            };
            if (!ahead.holds(read) && std::ranges::none_of(answers, same))
                answers.push_back({read, {}});
        }
        if (answers.empty())
            return;
        check();
        for (const Answer& answer : answers)
            announce(answer.read.sql, answer.read.values);
        // In a transaction of their own, which takes no turn, so that the server takes them in one go.
        std::vector<Link::Statement> batch{{"BEGIN", {}, {}}};
        for (Answer& answer : answers)
            batch.push_back(
                {answer.read.sql, answer.read.values, [&answer](const Row& row) { answer.rows.push_back(row); }});
        batch.push_back({"COMMIT", {}, {}});
        deliver({}, true, true, [&](Link& live, const std::vector<Link::Statement>&) {
            for (Answer& answer : answers)
                answer.rows.clear();
            live.runTogether(batch);
        });
        for (Answer& answer : answers)
            ahead.hold(answer.read, std::move(answer.rows));
    }

    /// Puts the reads that are to go with the commit behind what waits, under the transaction's turn: so they see
    /// what the database holds once it commits. Should the observer fail one, none goes.
    void queueReadsAtCommit()
    {
        ahead.forgetAtCommit();
        if (atCommit.empty() || spoilt)
            return;
        const std::vector<Read> reads = std::exchange(atCommit, {});
        try {
            for (const Read& read : reads)
                announce(read.sql, read.values);
        } catch (const DatabaseFailure&) {
            spoilt = false; // nothing of them was sent
            return;
        }
        for (const Read& read : reads) {
            const std::size_t number = ahead.expectAtCommit(read);
            queue.add({read.sql, read.values, [this, number](const Row& row) { ahead.addAtCommit(number, row); }});
        }
    }

    /// The rows of a read sent ahead, outside a transaction; nothing when it has to go to the database.
    std::optional<std::vector<Row>> answerAhead(const QString& sql, const Values& values)
    {
        if (ahead.empty() || !levels.empty() || handingOver > 0)
            return std::nullopt;
        const std::vector<Row>* found = ahead.find(sql, values);
        if (!found)
            return std::nullopt;
        std::vector<Row> rows = *found; // a row handler may write, which forgets them
        if (strictChecks())
            recheckRows(sql, values, rows);
        return rows;
    }

    /// Reads the rows again, unseen by the observer and uncounted, and compares them with those told.
    void recheckRows(const QString& sql, const Values& values, const std::vector<Row>& told)
    {
        const Traffic counted = traffic;
        std::vector<Values> stored;
        check();
        try {
            deliver({}, false, true, [&](Link& live, const std::vector<Link::Statement>&) {
                stored.clear();
                live.run(sql, values, [&](const Row& row) { stored.push_back(row.all()); });
            });
        } catch (...) {
            traffic = counted;
            throw;
        }
        traffic = counted;
        const bool same = std::ranges::equal(stored, told, [](const Values& now, const Row& then) {
            return std::ranges::equal(now, then.all(), sameAnswer);
        });
        if (!same)
            throw ProgramError(QString("A read sent ahead was answered with %1 rows where the database gives %2 or "
                                       "other ones: %3")
                                   .arg(told.size())
                                   .arg(stored.size())
                                   .arg(sql));
    }

    void commitOutermost()
    {
        if (queue.opening() && !spoilt && writes == levels.outermost().writesBefore) {
            queue.clear(); // the transaction has neither read nor written anything: nothing to send
            return;
        }
        queueReadsAtCommit();
        if (queue.opening())
            sendWaiting(); // what it knows the transaction by comes back first, should the commit go unheard
        const bool sent = !spoilt;
        try {
            attempt("COMMIT", {}, false, [](Link& live, const std::vector<Link::Statement>& before) {
                if (before.empty())
                    live.commit();
                else
                    live.runTogether(withLast(before, {"COMMIT", {}, {}}));
            });
        } catch (const DatabaseFailure&) {
            ahead.forgetAtCommit(); // they may not have come back whole
            if (link)
                link->rollBack(); // inside a failed transaction the server would answer nothing else
            if (!sent || (link && link->answers()) || !committedUnheard())
                throw;
            spoilt = false;
        }
    }

    /// A connection lost during a commit may have swallowed only the answer. Reported as a failure, the booking
    /// would be made a second time.
    bool committedUnheard()
    {
        link.reset();
        std::optional<bool> committed;
        try {
            committed = Link(*source).wasCommitted(transaction);
        } catch (const DatabaseFailure&) {
            // The server is still out of reach.
        }
        if (!committed)
            throw DatabaseFailure("Die Verbindung zur Datenbank wurde beim Speichern unterbrochen.\n"
                                  "Bitte prüfen Sie, ob der Vorgang gebucht ist, bevor Sie ihn wiederholen.");
        return *committed;
    }
};

Database::Database() : state(std::make_unique<State>()) {}

Database::~Database() = default;

void Database::open(const DatabaseSource& source, IfMissing ifMissing)
{
    const DatabaseSource wanted = source; // it may be our own, which closing forgets
    close();
    try {
        if (wanted.engine == Engine::Sqlite && !QFileInfo(wanted.name).isFile()) {
            if (ifMissing == IfMissing::Fail)
                throw Failure("Die Datei wurde nicht gefunden.");
            replaceFile(wanted.name, {}, FileAccess::OwnerOnly); // SQLite gives its side files the same mode
        }
        state->link = std::make_shared<Link>(wanted);
    } catch (const Failure& failure) {
        // An ODBC connection string may hold a password, so it is not shown.
        const QString what =
            wanted.engine == Engine::Sqlite ? "Die Datenbank \"" + wanted.name + "\"" : "Die ODBC-Datenquelle";
        throw DatabaseFailure(what + " kann nicht geöffnet werden.\n" + failure.message());
    }
    state->source = wanted;
    state->dialect = Dialect(wanted.engine);
    state->resolved.clear();
}

void Database::close()
{
    if (inTransaction())
        throw DatabaseFailure("Die Datenbank kann während eines Vorgangs nicht geschlossen werden.");
    state->link.reset();
    state->source.reset();
    state->ahead.forget();
}

bool Database::isOpen() const
{
    return state->source.has_value();
}

const DatabaseSource& Database::source() const
{
    return state->source.value();
}

const Dialect& Database::dialect() const
{
    return state->dialect;
}

int Database::execute(const QString& sql, const Values& values)
{
    int changed = 0;
    takingTurns(*this, sql, [&] { changed = state->run(sql, values); });
    return changed;
}

void Database::executeLater(const QString& sql, const Values& values)
{
    if (state->letsWait())
        state->wait(sql, values);
    else
        execute(sql, values);
}

void Database::insertLater(const char* table, const Fields& fields)
{
    const auto [sql, values] = insertStatement(table, fields);
    executeLater(sql, values);
}

void Database::sendWaiting()
{
    if (!state->queue.onlyOpening()) // the lock alone can go with the next statement
        state->sendWaiting();
}

void Database::executeOnce(const QString& sql)
{
    state->steady.clear();
    state->sendWaiting();
    state->attempt(sql, {}, false, [&](Link& live, const std::vector<Link::Statement>&) { live.runOnce(sql); });
}

Id Database::insert(const char* table, const Fields& fields)
{
    const auto [sql, values] = insertStatement(table, fields);
    const char* key = tableNamed(table).columns.front().name;
    if (!dialect().remembersNewKey())
        return value(sql + " RETURNING " + key, values).integer();
    execute(sql, values);
    return state->link->newKey();
}

void Database::insertRows(const char* table, const std::vector<Fields>& rows)
{
    constexpr std::size_t rowsPerStatement = 32;
    if (rows.empty())
        return;
    QByteArray columns;
    for (const Field& field : rows.front())
        columns.append(columns.isEmpty() ? "" : ", ").append(field.column);
    const QByteArray row = '(' + QByteArray(", ?").repeated(qsizetype(rows.front().size())).mid(2) + ')';
    for (std::size_t first = 0; first < rows.size(); first += rowsPerStatement) {
        const std::size_t count = std::min(rowsPerStatement, rows.size() - first);
        Values values;
        for (std::size_t index = first; index < first + count; ++index) {
            if (rows[index].size() != rows.front().size())
                throw ProgramError("rows of one insert differ in their columns");
            for (const Field& field : rows[index])
                values.push_back(field.value);
        }
        executeLater("INSERT INTO " + QByteArray(table) + " (" + columns + ") VALUES " +
                         (", " + row).repeated(qsizetype(count)).mid(2),
                     values);
    }
}

int Database::update(const char* table, const Fields& fields, const QString& condition, const Values& values)
{
    const auto [sql, all] = updateStatement(table, fields, condition, values);
    return execute(sql, all);
}

void Database::updateLater(const char* table, const Fields& fields, const QString& condition, const Values& values)
{
    const auto [sql, all] = updateStatement(table, fields, condition, values);
    executeLater(sql, all);
}

template <class RunAlone>
void Database::readRows(const QString& sql, const Values& values, const bool& started, const RowHandler& together,
                        RunAlone alone)
{
    if (const std::optional<std::vector<Row>> known = state->answerAhead(sql, values)) {
        for (const Row& found : *known)
            together(found);
        return;
    }
    const auto read = [&](Link& live, const std::vector<Link::Statement>& before) {
        if (started)
            throw DatabaseFailure("Die Verbindung zur Datenbank wurde unterbrochen.");
        if (before.empty())
            alone(live);
        else
            live.runTogether(State::withLast(before, {sql, values, together}));
    };
    takingTurns(*this, sql,
                [&] { state->handingRowsOver([&] { state->attempt(sql, values, onlyReads(sql), read); }); });
}

void Database::forEachOfMany(const QString& sql, const Values& values, const std::function<void(const Row&)>& use)
{
    if (!dialect().holdsWholeResults())
        return forEach(sql, values, use); // SQLite hands each row over as it steps to it
    if (!onlyReads(sql))
        throw ProgramError("only a query reads through a cursor: " + sql);
    constexpr int rowsPerPiece = 1000;
    QString query = sql + u'\x1f';
    for (const Value& value : values)
        query += QString::number(value.variant().typeId()) + u' ';
    const int queryNumber = state->cursorQueries.try_emplace(query, int(state->cursorQueries.size()) + 1).first->second;
    const QString cursor = QString("many_rows_%1_%2").arg(state->cursorsOpen + 1).arg(queryNumber);
    const QString fetch = QString("FETCH FORWARD %1 FROM ").arg(rowsPerPiece) + cursor;
    // Outside a transaction a snapshot holds the cursor, which takes no lock that would keep the registers waiting.
    const bool own = !inTransaction() && !state->readsAlone;
    bool started = false; // once rows were handed over, a second try would hand them over again
    int inPiece = 0;
    const auto handOver = [&](const Row& found) {
        started = true;
        ++inPiece;
        use(found);
    };
    const auto read = [&](Link& live, const std::vector<Link::Statement>& before) {
        if (started)
            throw DatabaseFailure("Die Verbindung zur Datenbank wurde unterbrochen.");
        std::vector<Link::Statement> first = before;
        if (own)
            first.push_back({dialect().snapshotStatement(), {}, {}});
        first.push_back({"DECLARE " + cursor + " NO SCROLL CURSOR FOR " + sql, values, {}});
        first.push_back({fetch, {}, handOver});
        ++state->cursorsOpen;
        state->readsAlone = state->readsAlone || own;
        try {
            live.runTogether(first);
            while (inPiece == rowsPerPiece) {
                inPiece = 0;
                ++state->traffic.roundTrips;
                live.run(fetch, {}, handOver);
            }
            ++state->traffic.roundTrips;
            if (own)
                live.commit();
            else
                live.run("CLOSE " + cursor, {}, {});
        } catch (...) {
            --state->cursorsOpen;
            if (own) {
                state->readsAlone = false;
                live.rollBack();
            } else {
                closeQuietly(live, cursor); // so that the name is free again for the transaction's next one
            }
            throw;
        }
        --state->cursorsOpen;
        if (own)
            state->readsAlone = false;
    };
    state->handingRowsOver([&] { state->attempt(sql, values, own, read); });
}

void Database::forEach(const QString& sql, const Values& values, const std::function<void(const Row&)>& use)
{
    // Once rows were handed over, a second try would hand them over again.
    bool started = false;
    const RowHandler handOver = [&](const Row& found) {
        started = true;
        use(found);
    };
    readRows(sql, values, started, handOver, [&](Link& live) { live.run(sql, values, handOver); });
}

void Database::forEachCells(const QString& sql, const Values& values, const CellHandler& use)
{
    bool started = false;
    const CellHandler handOver = [&](const Cells& found) {
        started = true;
        use(found);
    };
    readRows(
        sql, values, started, [&](const Row& row) { handOver(CellsOfRow(row)); },
        [&](Link& live) { live.readCells(sql, values, handOver); });
}

std::vector<Row> Database::rows(const QString& sql, const Values& values)
{
    return list(sql, values, [](const Row& found) { return found; });
}

std::optional<Row> Database::row(const QString& sql, const Values& values)
{
    std::optional<Row> first;
    forEach(sql, values, [&](const Row& found) {
        if (!first)
            first = found;
    });
    return first;
}

Value Database::value(const QString& sql, const Values& values)
{
    const std::optional<Row> first = row(sql, values);
    return first ? first->at(0) : Value();
}

Value Database::steadyValue(const SteadyRead& read, const Values& values)
{
    const State::Resolved& resolved = state->resolve(read);
    if (!inTransaction())
        return value(resolved.sql, values);
    if (const Value* known = state->steady.find(read, values)) {
        if (strictChecks())
            state->recheckWhenFree({resolved.sql, values, *known});
        return *known;
    }
    const Value answer = value(resolved.sql, values);
    state->steady.remember(read, values, resolved.tables, answer);
    return answer;
}

void Database::knowSteadyValue(const SteadyRead& read, const Values& values, const Value& known)
{
    if (!inTransaction())
        return;
    const State::Resolved& resolved = state->resolve(read);
    state->steady.remember(read, values, resolved.tables, known);
    if (strictChecks())
        state->recheckWhenFree({resolved.sql, values, known});
}

QStringList Database::tableNames()
{
    QStringList names;
    forEach(dialect().tableNamesQuery(), {}, [&](const Row& found) { names << found.at(0).text(); });
    return names;
}

bool Database::inTransaction() const
{
    return !state->levels.empty();
}

void Database::readAhead(const std::vector<Read>& reads, ReadTime when)
{
    for (const Read& read : reads) {
        if (!onlyReads(read.sql))
            throw ProgramError("Only reads are sent ahead: " + read.sql);
    }
    ++state->readingAhead;
    if (!dialect().sendsTogether())
        return;
    if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance(); events && !state->forgetOnWait) {
        State* held = state.get();
        state->forgetOnWait = QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, [held] {
            held->ahead.forget();
            held->ahead.forgetAtCommit();
        });
    }
    if (when == ReadTime::AtCommit)
        state->atCommit.insert(state->atCommit.end(), reads.begin(), reads.end());
    else if (!inTransaction() && state->handingOver == 0)
        state->sendAhead(reads);
}

void Database::endReadAhead()
{
    if (--state->readingAhead > 0)
        return;
    QObject::disconnect(std::exchange(state->forgetOnWait, {}));
    state->ahead.forget();
    state->atCommit.clear();
    state->ahead.forgetAtCommit();
}

void Database::afterCommit(std::function<void()> action)
{
    if (inTransaction())
        state->levels.afterCommit(std::move(action));
    else
        action();
}

void Database::afterRollback(std::function<void()> action)
{
    if (inTransaction())
        state->levels.afterRollback(std::move(action));
}

void Database::observe(Observer observer)
{
    state->observer = std::move(observer);
}

Traffic Database::traffic() const
{
    return state->traffic;
}

HeldSetting::HeldSetting(Database& db, Kind kind) : db(db), kind(kind)
{
    int& held = db.state->settingsHeld[static_cast<std::size_t>(kind)];
    if (held++ > 0)
        return;
    if (const std::optional<QString> sql = statement(true)) {
        try {
            db.executeOnce(*sql);
        } catch (...) {
            --held;
            throw;
        }
    }
}

HeldSetting::~HeldSetting()
{
    if (--db.state->settingsHeld[static_cast<std::size_t>(kind)] > 0)
        return;
    if (const std::optional<QString> sql = statement(false)) {
        try {
            db.executeOnce(*sql);
        } catch (const DatabaseFailure&) {
            // A connection opened again has the setting that the taps want anyway.
        }
    }
}

std::optional<QString> HeldSetting::statement(bool on) const
{
    switch (kind) {
    case Kind::PlansForValues: return db.dialect().valuePlansStatement(on);
    case Kind::HashesInMemory: return db.dialect().hashMemoryStatement(on);
    case Kind::PagesInMemory: return db.dialect().pageMemoryStatement(on);
    }
    return std::nullopt;
}

/// On a server the transaction goes there with its first statement, in the same round trip.
void Database::openOnServer()
{
    state->check();
    state->announce("BEGIN", {});
    state->queue.open(dialect().beginStatements(), [this](const Row& row) { state->transaction = row.all(); });
}

void Database::begin(Nesting nesting)
{
    if (state->readsAlone)
        throw ProgramError("a transaction was opened while a cursor reads in one of its own");
    const bool savepoint = inTransaction() && nesting == Nesting::UndoesItsOwn;
    if (savepoint)
        state->run("SAVEPOINT inner_work", {});
    else if (!inTransaction() && dialect().sendsTogether())
        openOnServer();
    else if (!inTransaction())
        state->attempt("BEGIN", {}, true,
                       [this](Link& live, const std::vector<Link::Statement>&) { state->transaction = live.begin(); });
    state->levels.enter(savepoint, state->writes);
}

void Database::commit()
{
    try {
        if (state->levels.depth() == 1)
            state->commitOutermost();
        else if (state->levels.innermost().savepoint)
            state->run("RELEASE SAVEPOINT inner_work", {});
        else if (state->spoilt)
            throw DatabaseFailure("Der Vorgang wurde nach einem Datenbankfehler abgebrochen.");
    } catch (...) {
        rollBack();
        throw;
    }
    const TransactionLevels::Level done = state->levels.leaveCommitted();
    if (!inTransaction()) {
        state->steady.clear();
        holdAnswersOfCommit();
        runHooks(done.afterCommit);
    }
}

void Database::holdAnswersOfCommit() noexcept
{
    state->ahead.committed();
    if (state->atCommit.empty())
        return;
    // The transaction had nothing to send, so they go on their own.
    try {
        state->sendAhead(std::exchange(state->atCommit, {}));
    } catch (const DatabaseFailure&) {
        qCInfo(dbLog) << "reads sent ahead failed; each goes on its own";
    }
}

void Database::rollBack() noexcept
{
    const TransactionLevels::Level undone = state->levels.leaveUndone();
    state->steady.clear(); // a savepoint's rollback may undo what a read saw
    state->checks.clear();
    state->ahead.forgetAtCommit();
    if (!inTransaction()) {
        const bool reachedServer = !state->queue.opening();
        state->queue.clear();
        if (!reachedServer) {
            // Nothing of it has reached the server.
        } else if (state->link) {
            ++state->traffic.roundTrips;
            state->link->rollBack();
        }
        if (std::exchange(state->spoilt, false) && state->link && !state->link->answers())
            state->link.reset();
    } else if (!undone.savepoint) {
        if (state->writes != undone.writesBefore)
            state->spoilt = true; // its work stays in the outer transaction, which must not commit it now
    } else if (!state->spoilt) {
        try {
            state->run("ROLLBACK TO SAVEPOINT inner_work", {});
            state->run("RELEASE SAVEPOINT inner_work", {});
        } catch (const DatabaseFailure&) {
            // The outer transaction is spoilt now and cannot commit.
        }
    }
    runHooks(undone.afterRollback);
}

ReadAhead::ReadAhead(Database& db, const std::vector<Read>& reads, ReadTime when) : db(db)
{
    try {
        db.readAhead(reads, when);
    } catch (const DatabaseFailure&) {
        qCInfo(dbLog) << "reads sent ahead failed; each goes on its own";
    }
}

ReadAhead::~ReadAhead()
{
    db.endReadAhead();
}

} // namespace morvel
