#include "core/db/link.h"

#include "core/failure.h"
#include "core/logging.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

namespace morvel {

namespace {

constexpr std::size_t mostPreparedStatements = 1000;

/// The engines' words for the troubles that an operator can do something about, put into German.
QString explained(const QString& detail)
{
    static constexpr const char* busy = "Eine andere Kasse belegt die Datenbank. Bitte versuchen Sie es noch einmal.";
    static constexpr const char* unreachable = "Der Datenbankserver ist nicht erreichbar.";
    static constexpr const char* interrupted = "Die Verbindung zum Datenbankserver wurde unterbrochen.";
    static constexpr std::pair<const char*, const char*> wordings[] = {
        {"file is not a database", "Die Datei ist keine Datenbank."},
        {"database disk image is malformed", "Die Datenbankdatei ist beschädigt."},
        {"database or disk is full", "Der Datenträger ist voll."},
        {"attempt to write a readonly database", "Die Datenbankdatei ist schreibgeschützt."},
        {"unable to open database file", "Auf die Datenbankdatei kann nicht zugegriffen werden."},
        {"disk I/O error", "Der Datenträger ist voll oder meldet einen Schreib- oder Lesefehler."},
        {"database is locked", busy},
        {"due to lock timeout", busy},
        {"No space left on device", "Der Datenträger des Datenbankservers ist voll."},
        {"Data source name not found", "Es gibt keine ODBC-Datenquelle mit diesem Namen."},
        {"password authentication failed", "Benutzer oder Passwort ist falsch."},
        {"no password supplied", "Der Datenbankserver verlangt ein Passwort."},
        {"could not translate host name", "Der Name des Datenbankservers ist unbekannt."},
        {"Is the server running", unreachable},
        {"timeout expired", unreachable},
        {"the database system is", "Der Datenbankserver wird gerade gestartet oder beendet."},
        {"terminating connection", interrupted},
        {"server closed the connection", interrupted},
        {"could not receive data from server", interrupted},
        {"The connection has been lost", interrupted},
        {"due to the connection lost", interrupted},
    };
    for (const auto& [english, german] : wordings) {
        if (detail.contains(english))
            return german;
    }
    return detail;
}

/// `sql` is the statement's text, which holds no values: they are bound. A connection's failure has none.
[[noreturn]] void fail(const QSqlError& error, const QString& sql = {})
{
    const QString detail = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    if (sql.isEmpty())
        qCWarning(dbLog).noquote() << "the connection failed:" << detail.trimmed();
    else
        qCWarning(dbLog).noquote() << "statement failed:" << sql << "--" << detail.trimmed();
    throw DatabaseFailure("Die Datenbank meldet einen Fehler:\n" + explained(detail.trimmed()));
}

bool changesSchema(const QString& sql)
{
    const QStringView statement = QStringView(sql).trimmed();
    return statement.startsWith(u"CREATE", Qt::CaseInsensitive) ||
           statement.startsWith(u"ALTER", Qt::CaseInsensitive) || statement.startsWith(u"DROP", Qt::CaseInsensitive);
}

std::shared_ptr<const Row::Names> columnNames(const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    Row::Names names;
    for (int column = 0; column < record.count(); ++column)
        names.push_back(record.fieldName(column).toUtf8());
    return std::make_shared<const Row::Names>(std::move(names));
}

} // namespace

Link::Link(const DatabaseSource& source)
    : dialect(source.engine), name(QUuid::createUuid().toString()),
      connection(QSqlDatabase::addDatabase(dialect.driverName(), name))
{
    try {
        dialect.configure(connection, source);
        if (!connection.open())
            fail(connection.lastError());
        dialect.extend(connection);
        for (const QString& statement : dialect.connectStatements())
            runOnce(statement);
    } catch (...) {
        release();
        throw;
    }
}

Link::~Link()
{
    release();
}

void Link::release()
{
    prepared.clear();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

// The statement leaves the cache while it runs, so a row handler may run the same one again, and one that has failed
// is never used twice.
std::unique_ptr<Link::Prepared> Link::takeStatement(const QString& sql)
{
    if (const auto cached = prepared.find(sql); cached != prepared.end() && cached->second)
        return std::move(cached->second);
    if (prepared.size() > mostPreparedStatements) // the others stay prepared
        prepared.erase(prepared.begin());
    auto statement = std::make_unique<Prepared>(Prepared{QSqlQuery(connection), nullptr});
    statement->query.setForwardOnly(true);
    if (!statement->query.prepare(sql))
        fail(statement->query.lastError(), sql);
    return statement;
}

void Link::bindAll(QSqlQuery& query, const Values& values, int& position)
{
    for (const Value& value : values) // ODBC would send an untyped Null as binary data
        query.bindValue(position++, value.isNull() ? QVariant(QMetaType::fromType<QString>()) : value.variant());
}

void Link::handOver(QSqlQuery& query, std::shared_ptr<const Row::Names>& names, const RowHandler& use,
                    const QString& sql)
{
    // Always read to the end: SQLite commits an INSERT … RETURNING only there, and reports a failure only there.
    while (query.isSelect() && query.next()) {
        if (!use)
            continue;
        if (!names)
            names = columnNames(query);
        const int count = static_cast<int>(names->size());
        Values cells;
        cells.reserve(count);
        for (int column = 0; column < count; ++column)
            cells.push_back(Value::fromVariant(query.value(column)));
        use(Row(names, std::move(cells)));
    }
    if (query.lastError().isValid())
        fail(query.lastError(), sql);
}

int Link::run(const QString& sql, const Values& values, const RowHandler& use)
{
    std::unique_ptr<Prepared> statement = takeStatement(sql);
    QSqlQuery& query = statement->query;
    int position = 0;
    bindAll(query, values, position);
    if (!query.exec())
        fail(query.lastError(), sql);
    handOver(query, statement->names, use, sql);
    const int changed = query.numRowsAffected();
    query.finish();
    prepared[sql] = std::move(statement);
    return changed;
}

int Link::runTogether(const std::vector<Statement>& statements)
{
    if (statements.empty())
        return 0;
    if (statements.size() == 1 || !dialect.sendsTogether()) {
        int changed = 0;
        for (const Statement& statement : statements)
            changed = run(statement.sql, statement.values, statement.use);
        return changed;
    }
    // The driver puts the values into the text, quoted as literals, and sends it as one query.
    QString text;
    for (const Statement& statement : statements)
        text += (text.isEmpty() ? "" : "; ") + statement.sql;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(text))
        fail(query.lastError(), text);
    int position = 0;
    for (const Statement& statement : statements)
        bindAll(query, statement.values, position);
    if (!query.exec())
        fail(query.lastError(), text);
    int changed = 0;
    for (std::size_t index = 0; index < statements.size(); ++index) {
        const Statement& statement = statements[index];
        if (index > 0 && !query.nextResult())
            fail(query.lastError().isValid() ? query.lastError() : QSqlError("", "a result is missing"), statement.sql);
        std::shared_ptr<const Row::Names>& names = togetherNames[statement.sql];
        handOver(query, names, statement.use, statement.sql);
        changed = query.numRowsAffected();
    }
    if (togetherNames.size() > mostPreparedStatements)
        togetherNames.clear();
    return changed;
}

void Link::runOnce(const QString& sql)
{
    if (changesSchema(sql))
        prepared.clear(); // they may describe tables as they were before this statement
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        fail(query.lastError(), sql);
}

Values Link::beginWith(const QStringList& statements)
{
    Values answer;
    try {
        for (const QString& statement : statements)
            run(statement, {}, [&](const Row& row) { answer = row.all(); });
    } catch (const DatabaseFailure&) {
        rollBack();
        throw;
    }
    return answer;
}

Values Link::begin()
{
    return beginWith(dialect.beginStatements());
}

void Link::beginSnapshot()
{
    beginWith({dialect.snapshotStatement()});
}

std::optional<bool> Link::wasCommitted(const Values& transaction)
{
    Value outcome;
    begin(); // waits until the server has ended the other transaction, one way or the other
    run(dialect.outcomeQuery(), transaction, [&](const Row& row) { outcome = row.at(0); });
    rollBack();
    return outcome.isNull() ? std::nullopt : std::optional(outcome.flag());
}

void Link::end(const char* statement)
{
    QSqlQuery query(connection);
    if (!query.exec(statement))
        fail(query.lastError(), statement);
}

void Link::commit()
{
    if (dialect.sendsTogether())
        end("COMMIT");
    else if (!connection.commit())
        fail(connection.lastError());
}

void Link::rollBack()
{
    // Fails only when the engine has rolled back by itself or is gone.
    if (dialect.sendsTogether())
        QSqlQuery(connection).exec("ROLLBACK");
    else
        connection.rollback();
}

bool Link::answers()
{
    return QSqlQuery(connection).exec("SELECT 1");
}

} // namespace morvel
