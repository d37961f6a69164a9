#include "core/db/link.h"

#include "core/db/log_checkpointer.h"
#include "core/failure.h"
#include "core/logging.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <sqlite3.h>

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

[[noreturn]] void fail(const QSqlError& error, const QString& sql = {})
{
    failEngine(error.databaseText().isEmpty() ? error.driverText() : error.databaseText(), sql);
}

bool changesSchema(const QString& sql)
{
    const QStringView statement = QStringView(sql).trimmed();
    return statement.startsWith(u"CREATE", Qt::CaseInsensitive) ||
           statement.startsWith(u"ALTER", Qt::CaseInsensitive) || statement.startsWith(u"DROP", Qt::CaseInsensitive);
}

/// PREPARE takes queries and the writes of rows; every other command goes as it is.
bool preparable(const QString& sql)
{
    const QStringView statement = QStringView(sql).trimmed();
    for (const char16_t* word : {u"SELECT ", u"INSERT ", u"UPDATE ", u"DELETE ", u"WITH "}) {
        if (statement.startsWith(QStringView(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

/// The text with "$1", "$2", … in place of the "?" that stand outside literals, quoted names and comments; nothing
/// when they are not as many as the values, or when the text holds what this reading does not know.
std::optional<QString> numbered(const QString& sql, std::size_t values)
{
    QString text;
    text.reserve(sql.size() + 16);
    std::size_t marks = 0;
    for (qsizetype at = 0; at < sql.size(); ++at) {
        const QChar sign = sql[at];
        qsizetype end = at;
        if (sign == u'\'' || sign == u'"') { // a doubled quote inside is read as two literals in a row
            end = sql.indexOf(sign, at + 1);
            if (end < 0 || QStringView(sql).sliced(at, end - at).contains(u'\\'))
                return std::nullopt; // a backslash escapes in some literals
        } else if (QStringView(sql).sliced(at).startsWith(u"--")) {
            end = sql.indexOf(u'\n', at);
            end = end < 0 ? sql.size() - 1 : end;
        } else if (QStringView(sql).sliced(at).startsWith(u"/*")) {
            end = sql.indexOf(u"*/", at);
            if (end < 0)
                return std::nullopt;
            ++end;
        } else if (sign == u'$') {
            return std::nullopt; // a quoted string of its own kind, or a parameter already
        } else if (sign == u'?') {
            text += u'$' + QString::number(++marks);
            continue;
        }
        text += QStringView(sql).sliced(at, end - at + 1);
        at = end;
    }
    if (marks != values)
        return std::nullopt;
    return text;
}

/// The statement, out of the cache while it runs, so a row handler may run the same one again, and one that has failed
/// is never used twice.
template <class Kept, class Make>
std::unique_ptr<Kept> taken(std::unordered_map<QString, std::unique_ptr<Kept>>& cache, const QString& sql, Make make)
{
    if (const auto cached = cache.find(sql); cached != cache.end() && cached->second)
        return std::move(cached->second);
    if (cache.size() > mostPreparedStatements) // the others stay prepared
        cache.erase(cache.begin());
    return make();
}

} // namespace

void failEngine(const QString& detail, const QString& sql)
{
    if (sql.isEmpty())
        qCWarning(dbLog).noquote() << "the connection failed:" << detail.trimmed();
    else
        qCWarning(dbLog).noquote() << "statement failed:" << sql << "--" << detail.trimmed();
    throw DatabaseFailure("Die Datenbank meldet einen Fehler:\n" + explained(detail.trimmed()));
}

Link::Link(const DatabaseSource& source)
    : dialect(source.engine), name(QUuid::createUuid().toString()),
      connection(QSqlDatabase::addDatabase(dialect.driverName(), name))
{
    try {
        dialect.configure(connection, source);
        if (!connection.open())
            fail(connection.lastError());
        if (source.engine == Engine::Sqlite)
            handle = handleOf(connection);
        else
            odbc = odbcHandleOf(connection);
        dialect.extend(connection);
        for (const QString& statement : dialect.connectStatements())
            runOnce(statement);
        if (handle)
            checkpointer = std::make_unique<LogCheckpointer>(handle);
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
    checkpointer.reset(); // before the connection, whose close copies what is left of the log
    direct.clear();       // SQLite closes no connection that still has statements
    prepared.clear();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

int Link::run(const QString& sql, const Values& values, const RowHandler& use)
{
    if (handle) {
        std::unique_ptr<SqliteStatement> statement =
            taken(direct, sql, [&] { return std::make_unique<SqliteStatement>(handle, sql); });
        const int changed = statement->run(values, use);
        direct[sql] = std::move(statement);
        return changed;
    }
    std::unique_ptr<OdbcStatement> statement =
        taken(prepared, sql, [&] { return std::make_unique<OdbcStatement>(odbc, sql); });
    const int changed = statement->run(values, use);
    prepared[sql] = std::move(statement);
    return changed;
}

void Link::readCells(const QString& sql, const Values& values, const CellHandler& use)
{
    if (!handle) {
        run(sql, values, [&](const Row& row) { use(CellsOfRow(row)); });
        return;
    }
    std::unique_ptr<SqliteStatement> statement =
        taken(direct, sql, [&] { return std::make_unique<SqliteStatement>(handle, sql); });
    statement->readCells(values, use);
    direct[sql] = std::move(statement);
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
    // The server parses and plans a statement that the query brings along as text each time, but one it has
    // prepared only once per connection: so each goes as EXECUTE with its values, and one it has not seen yet is
    // prepared first, in the same query. A PREPARE that fails would spoil the transaction, so those stand behind a
    // savepoint, after the BEGIN that opens it.
    std::vector<Fresh> fresh;
    std::vector<Statement> parts;
    std::vector<const Statement*> originals;
    parts.reserve(statements.size() + 2);
    for (const Statement& statement : statements) {
        parts.push_back({serverForm(statement, fresh), statement.values, statement.use});
        originals.push_back(&statement);
    }
    const std::size_t lead = statements.front().sql == "BEGIN" ? 1 : 0;
    if (!fresh.empty()) {
        std::vector<Statement> preparing{{"SAVEPOINT batch_prepare", {}, {}}};
        for (const Fresh& statement : fresh)
            preparing.push_back({"PREPARE " + statement.name + ' ' + statement.declared, {}, {}});
        preparing.push_back({"RELEASE SAVEPOINT batch_prepare", {}, {}});
        parts.insert(parts.begin() + qsizetype(lead), preparing.begin(), preparing.end());
        originals.insert(originals.begin() + qsizetype(lead), preparing.size(), nullptr);
    }
    try {
        const int changed = runParts(parts, originals);
        for (const Fresh& statement : fresh)
            serverNames[statement.key] = statement.name;
        return changed;
    } catch (const DatabaseFailure&) {
        if (fresh.empty() || !learnRefused(fresh))
            throw;
    }
    // Nothing after the savepoint has run.
    return runTogether({statements.begin() + qsizetype(lead), statements.end()});
}

QString Link::serverForm(const Statement& statement, std::vector<Fresh>& fresh)
{
    // The driver writes a double as a literal of its type and every other value without one, for the server to
    // take as the statement needs it: the prepared form declares its parameters the same way, so that it means
    // what the text means. A statement is prepared once for each way its values come.
    QString key;
    key.reserve(statement.sql.size() + 1 + qsizetype(statement.values.size()));
    key += statement.sql;
    key += u'\x1f';
    for (const Value& value : statement.values)
        key += value.variant().typeId() == QMetaType::Double ? u'd' : u'u';
    QString name;
    if (const auto known = serverNames.find(key); known != serverNames.end()) {
        name = known->second;
    } else if (const auto coming =
                   std::find_if(fresh.begin(), fresh.end(), [&](const Fresh& made) { return made.key == key; });
               coming != fresh.end()) {
        name = coming->name;
    } else if (preparable(statement.sql) && serverNames.size() < mostPreparedStatements) {
        if (const std::optional<QString> text = numbered(statement.sql, statement.values.size())) {
            QStringList types;
            for (const QChar kind : QStringView(key).sliced(statement.sql.size() + 1))
                types << (kind == u'd' ? "double precision" : "unknown");
            name = QString("batched_%1").arg(++namesGiven);
            fresh.push_back(
                {key, name, (types.isEmpty() ? "" : '(' + types.join(", ") + ") ") + "AS " + *text, statement.sql});
        }
    }
    if (name.isEmpty())
        return statement.sql;
    if (statement.values.empty())
        return "EXECUTE " + name;
    return "EXECUTE " + name + '(' + QString(", ?").repeated(qsizetype(statement.values.size())).mid(2) + ')';
}

int Link::runParts(const std::vector<Statement>& parts, const std::vector<const Statement*>& originals)
{
    // The driver puts the values into the text, quoted as literals, and sends it as one query.
    QString text;
    for (const Statement& part : parts)
        text += (text.isEmpty() ? "" : "; ") + part.sql;
    Values values;
    for (const Statement& part : parts)
        values.insert(values.end(), part.values.begin(), part.values.end());
    OdbcStatement batch(odbc, text);
    batch.execute(values);
    int changed = 0;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0)
            batch.nextResult();
        const QString& sql = originals[index] ? originals[index]->sql : parts[index].sql;
        // Out of the cache while it is read, as a row handler may empty the cache.
        const QString key = sql + u'\x1f' + OdbcStatement::kindsOf(parts[index].values);
        OdbcStatement::Shape shape = std::move(togetherShapes[key]);
        changed = batch.readResult(shape, parts[index].use);
        togetherShapes[key] = std::move(shape);
    }
    if (togetherShapes.size() > mostPreparedStatements) // the others stay known
        togetherShapes.erase(togetherShapes.begin());
    return changed;
}

/// After a batch with new statements has failed: whether it was one of their PREPAREs, which the savepoint then
/// undoes. That one goes as it is from now on; those before it are prepared, those after it are tried again.
bool Link::learnRefused(const std::vector<Fresh>& fresh)
{
    QSqlQuery query(connection);
    if (!query.exec("ROLLBACK TO SAVEPOINT batch_prepare"))
        return false; // the failure lies elsewhere, and the transaction is lost
    QSet<QString> made;
    if (!query.exec("SELECT name FROM pg_prepared_statements"))
        return false;
    while (query.next())
        made.insert(query.value(0).toString());
    if (!query.exec("RELEASE SAVEPOINT batch_prepare"))
        return false;
    for (const Fresh& statement : fresh) {
        if (!made.contains(statement.name)) {
            qCInfo(dbLog).noquote() << "the server does not prepare, so it goes as it is:" << statement.sql;
            serverNames[statement.key] = QString();
            break;
        }
        serverNames[statement.key] = statement.name;
    }
    return true;
}

void Link::runOnce(const QString& sql)
{
    if (changesSchema(sql)) { // they may describe tables as they were before this statement
        prepared.clear();
        direct.clear();
        togetherShapes.clear();
        serverNames.clear(); // what the server keeps under those names stays unused
    }
    if (handle)
        SqliteStatement(handle, sql).run({}, {});
    else
        OdbcStatement(odbc, sql, false).executeDirectly();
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
    OdbcStatement(odbc, statement, false).executeDirectly();
}

void Link::commit()
{
    if (handle)
        run("COMMIT", {}, {});
    else
        end("COMMIT");
}

void Link::rollBack()
{
    // Fails only when the engine has rolled back by itself or is gone.
    if (handle)
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    else
        QSqlQuery(connection).exec("ROLLBACK");
}

bool Link::answers()
{
    if (handle)
        return sqlite3_exec(handle, "SELECT 1", nullptr, nullptr, nullptr) == SQLITE_OK;
    return QSqlQuery(connection).exec("SELECT 1");
}

} // namespace morvel
