#include "core/db/dialect.h"

#include "core/amounts.h"
#include "core/db/lines_alike.h"
#include "core/db/plu_lines.h"
#include "core/db/rows_alike.h"
#include "core/db/source_keys.h"
#include "core/db/sqlite_statement.h"

#include <QSqlDatabase>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <utility>
#include <vector>

namespace morvel {

namespace {

constexpr int lockWaitMilliseconds = 10'000;
/// How many times the memory of a sort a report's hash may hold on a server: enough for a year's bills, some 20 MB,
/// where the default 8 MB would have the join write them to disk in 4 batches.
constexpr int reportHashMultiple = 16;
constexpr const char* serverStart = "CAST(extract(epoch FROM pg_postmaster_start_time()) AS text)";

void fold(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!text)
        return sqlite3_result_null(context);
    const QByteArray folded = QString::fromUtf8(text).toLower().toUtf8();
    sqlite3_result_text(context, folded.constData(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

/// Inside braces, a value of an ODBC connection string may hold ";" and "=".
QString braced(QString value)
{
    return u'{' + value.replace("}", "}}") + u'}';
}

QString connectionString(const DatabaseSource& source)
{
    // Left to itself the driver sets a savepoint of its own before each statement, and releases ours with it.
    QString text = source.name + ";Protocol=7.4-0";

    // A pulled cable would freeze the screen for the quarter of an hour that the system keeps trying. The option
    // replaces any other pqopt, which may hold the certificates, so a named source has to bring it along in its own
    // entry.
    text += ";KeepaliveTime=5;KeepaliveInterval=2";
    if (sourceValue(source.name, "driver") && !sourceValue(source.name, "pqopt"))
        text += ";pqopt={tcp_user_timeout=15000}";
    return text;
}

/// A number as `Value::number` reads it: a text may have either decimal mark.
double numberIn(sqlite3_value* value)
{
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return sqlite3_value_double(value);
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value))).replace(u',', u'.').toDouble();
}

/// A sold line's gross, or its VAT to three places, as `lineGross` and `lineVat` make them, in millionths.
qint64 lineMillionths(bool vat, double quantity, double price, double rate)
{
    const double gross = lineGross(quantity, price);
    return toUnits(vat ? lineVat(gross, rate, 3) : gross, 6);
}

/// The lines that an aggregate has seen, by the stored bits of their quantity, price and rate, and how often each.
using LineCounts = RowsAlike<3>;

void countLine(sqlite3_context* context, int, sqlite3_value** arguments)
{
    auto** counts = static_cast<LineCounts**>(sqlite3_aggregate_context(context, sizeof(LineCounts*)));
    if (!counts)
        return sqlite3_result_error_nomem(context);
    if (!*counts)
        *counts = new LineCounts;
    (*counts)->add({std::bit_cast<quint64>(numberIn(arguments[0])), std::bit_cast<quint64>(numberIn(arguments[1])),
                    std::bit_cast<quint64>(numberIn(arguments[2]))});
}

/// `line_sums(quantity, price, rate)`: the sums of the lines' gross and VAT, each line's as a bill makes it, and their
/// count, the same to the millionth as adding every line, as three numbers in a text, with each line alike worked out
/// once: a year of lines holds a few hundred such. Null for no lines.
void sumLines(sqlite3_context* context)
{
    auto** counts = static_cast<LineCounts**>(sqlite3_aggregate_context(context, 0));
    if (!counts || !*counts)
        return sqlite3_result_null(context);
    const std::unique_ptr<LineCounts> lines(std::exchange(*counts, nullptr));
    qint64 gross = 0;
    qint64 vat = 0;
    qint64 all = 0;
    bool overflows = false;
    try {
        lines->forEach([&](const LineCounts::Kind& line) {
            const qint64 count = line.count;
            const auto add = [&](qint64& total, bool ofVat) {
                qint64 amount = 0;
                const qint64 each =
                    lineMillionths(ofVat, std::bit_cast<double>(line.numbers[0]),
                                   std::bit_cast<double>(line.numbers[1]), std::bit_cast<double>(line.numbers[2]));
                overflows = overflows || __builtin_mul_overflow(each, count, &amount) ||
                            __builtin_add_overflow(total, amount, &total);
            };
            add(gross, false);
            add(vat, true);
            all += count;
        });
    } catch (const std::exception&) {
        return sqlite3_result_error(context, "amount out of range", -1);
    }
    if (overflows)
        return sqlite3_result_error(context, "integer overflow", -1);
    const QByteArray sums = QByteArray::number(gross) + ' ' + QByteArray::number(vat) + ' ' + QByteArray::number(all);
    sqlite3_result_text(context, sums.constData(), int(sums.size()), SQLITE_TRANSIENT);
}

} // namespace

QString Dialect::driverName() const
{
    return engine == Engine::Sqlite ? "QSQLITE" : "QODBC";
}

void Dialect::configure(QSqlDatabase& connection, const DatabaseSource& source) const
{
    if (engine == Engine::Sqlite) {
        connection.setDatabaseName(source.name);
        connection.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMilliseconds));
        return;
    }
    connection.setDatabaseName(connectionString(source));
    connection.setUserName(source.user);
    if (!source.password.isEmpty())
        connection.setPassword(braced(source.password));
    connection.setConnectOptions("SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3;SQL_ATTR_LOGIN_TIMEOUT=5");
}

void Dialect::extend(QSqlDatabase& connection) const
{
    if (engine != Engine::Sqlite)
        return;
    sqlite3_create_function(handleOf(connection), "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fold, nullptr,
                            nullptr);
    sqlite3_create_function(handleOf(connection), "line_sums", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                            countLine, sumLines);
    addPluLinesFunction(handleOf(connection));
    addBillClassesFunction(handleOf(connection));
    addLinesAlikeFunction(handleOf(connection));
}

QStringList Dialect::connectStatements() const
{
    // What undoes an inner transaction is of no use after a crash, so it needs no temporary file in each payment.
    if (engine == Engine::Sqlite)
        return {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA temp_store = MEMORY",
                "PRAGMA case_sensitive_like = ON"};
    // A register that freezes inside a transaction must not hold the others up for long.
    return {QString("SET lock_timeout = %1").arg(lockWaitMilliseconds),
            "SET idle_in_transaction_session_timeout = '60s'"};
}

QStringList Dialect::creationStatements() const
{
    if (engine == Engine::Sqlite)
        return {};
    // Safe to run in the server's helpers, so that a report that folds can read a year in parallel.
    return {"CREATE OR REPLACE FUNCTION fold(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE "
            "RETURN lower($1 COLLATE \"und-x-icu\") COLLATE \"C\""};
}

QStringList Dialect::statisticsStatements() const
{
    if (engine == Engine::Sqlite)
        return {};
    return {"CREATE STATISTICS IF NOT EXISTS st_tbl_vwaren_1 (ndistinct) "
            "ON PLU, CatID, StornoID, Storno, Mode, ProdVol, ProdPrice, ProdTax FROM tbl_vwaren",
            "ANALYZE tbl_vwaren"}; // else an existing database would count them only after many more lines
}

qint64 Dialect::newKey(const QSqlDatabase& connection) const
{
    return sqlite3_last_insert_rowid(handleOf(connection));
}

QStringList Dialect::beginStatements() const
{
    if (engine == Engine::Sqlite)
        return {"BEGIN IMMEDIATE"};
    return {"BEGIN", QString("SELECT txid_current(), %1 FROM pg_advisory_xact_lock(1)").arg(serverStart)};
}

QString Dialect::outcomeQuery() const
{
    // After a crash the server may give the number of a lost transaction to another one.
    return QString("SELECT CASE txid_status(?) WHEN 'aborted' THEN 0 "
                   "WHEN 'committed' THEN CASE WHEN %1 = ? THEN 1 END END")
        .arg(serverStart);
}

QString Dialect::snapshotStatement() const
{
    return engine == Engine::Sqlite ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY";
}

std::optional<QString> Dialect::valuePlansStatement(bool on) const
{
    if (engine == Engine::Sqlite)
        return std::nullopt;
    return on ? "SET plan_cache_mode = force_custom_plan" : "RESET plan_cache_mode";
}

std::optional<QString> Dialect::hashMemoryStatement(bool on) const
{
    if (engine == Engine::Sqlite)
        return std::nullopt;
    // Sorts keep their memory, so that no plan that hashes gives way to one that sorts.
    return on ? QString("SET hash_mem_multiplier = %1").arg(reportHashMultiple) : "RESET hash_mem_multiplier";
}

std::optional<QString> Dialect::pageMemoryStatement(bool on) const
{
    if (engine != Engine::Sqlite)
        return std::nullopt;
    // In KiB, as a negative number says; SQLite's own is 2,000.
    return on ? "PRAGMA cache_size = -32768" : "PRAGMA cache_size = -2000";
}

QString Dialect::columnType(ColumnType type) const
{
    const bool sqlite = engine == Engine::Sqlite;
    switch (type) {
    case ColumnType::Key:
        return sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    case ColumnType::Integer: return "BIGINT";
    case ColumnType::Real: return "DOUBLE PRECISION";
    case ColumnType::Text:
    case ColumnType::Moment: break;
    }
    return sqlite ? "TEXT" : "TEXT COLLATE \"C\""; // the same order on both, whatever the server's locale
}

QString Dialect::storageParameters(const Table& table) const
{
    // A new version needs as much room as the row and its stamp: a page filled to less than half takes them all.
    if (engine == Engine::Sqlite || !table.sealedInPlace)
        return {};
    return "fillfactor = 45";
}

QString Dialect::tableNamesQuery() const
{
    if (engine == Engine::Sqlite)
        return "SELECT lower(name) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY 1";
    return "SELECT tablename FROM pg_tables WHERE schemaname = current_schema() ORDER BY 1";
}

std::optional<QString> Dialect::continueKeyStatement(const Table& table) const
{
    if (engine == Engine::Sqlite)
        return std::nullopt;
    const QString key = table.columns.front().name;
    return QString("SELECT setval(keys, highest) FROM (SELECT pg_get_serial_sequence('%1', '%2') AS keys, "
                   "MAX(%3) AS highest FROM %1) AS state "
                   "WHERE highest > COALESCE(pg_sequence_last_value(keys::regclass), 0)")
        .arg(table.name, key.toLower().remove(u'"'), key);
}

QString Dialect::nextKeyExpression(const Table& table) const
{
    const QString key = table.columns.front().name;
    if (engine == Engine::Sqlite) // past every key given so far, as AUTOINCREMENT counts; the insert moves the count on
        return '(' + lastKeyExpression(table) + " + 1)";
    return QString("nextval(pg_get_serial_sequence('%1', '%2'))").arg(table.name, key.toLower().remove(u'"'));
}

QString Dialect::lastKeyExpression(const Table& table) const
{
    const QString key = table.columns.front().name;
    if (engine == Engine::Sqlite)
        return QString("MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = '%1'), 0), "
                       "COALESCE((SELECT MAX(%2) FROM %1), 0))")
            .arg(table.name, key);
    return QString("GREATEST(COALESCE(pg_sequence_last_value(pg_get_serial_sequence('%1', '%2')::regclass), 0), "
                   "COALESCE((SELECT MAX(%3) FROM %1), 0))")
        .arg(table.name, key.toLower().remove(u'"'), key);
}

QString Dialect::restartKeysStatement(const Table& table) const
{
    if (engine == Engine::Sqlite)
        return QString("DELETE FROM sqlite_sequence WHERE name = '%1'").arg(table.name);
    return QString("ALTER TABLE %1 ALTER COLUMN %2 RESTART WITH 1").arg(table.name, table.columns.front().name);
}

} // namespace morvel
