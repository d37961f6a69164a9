#include "core/db/dialect.h"

#include "core/amounts.h"
#include "core/db/source_keys.h"
#include "core/db/sqlite_statement.h"

#include <QSqlDatabase>

#include <sqlite3.h>

namespace morvel {

namespace {

constexpr int lockWaitMilliseconds = 10'000;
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

/// `line_gross(quantity, price)` and `line_vat(quantity, price, rate)`: a sold line's gross and its VAT to three
/// places, as `lineGross` and `lineVat` make them, in millionths, so that SUM adds them exactly.
template <bool vat>
void lineAmount(sqlite3_context* context, int, sqlite3_value** arguments)
{
    try {
        const double gross = lineGross(numberIn(arguments[0]), numberIn(arguments[1]));
        sqlite3_result_int64(context, toUnits(vat ? lineVat(gross, numberIn(arguments[2]), 3) : gross, 6));
    } catch (const std::exception&) {
        sqlite3_result_error(context, "amount out of range", -1);
    }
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
    sqlite3_create_function(handleOf(connection), "line_gross", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            lineAmount<false>, nullptr, nullptr);
    sqlite3_create_function(handleOf(connection), "line_vat", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            lineAmount<true>, nullptr, nullptr);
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
    return {"CREATE OR REPLACE FUNCTION fold(text) RETURNS text LANGUAGE sql IMMUTABLE "
            "RETURN lower($1 COLLATE \"und-x-icu\") COLLATE \"C\""};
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
