#pragma once

#include "core/db/database_source.h"
#include "core/db/dialect.h"
#include "core/db/odbc_statement.h"
#include "core/db/sqlite_statement.h"
#include "core/db/value.h"

#include <QSqlDatabase>

#include <unordered_map>

namespace morvel {

class LogCheckpointer;

/// Logs the engine's words and throws them, put into German where an operator can do something about them. `sql` is
/// the statement's text, which holds no values: they are bound. A connection's failure has none.
[[noreturn]] void failEngine(const QString& detail, const QString& sql = {});

/// One open Qt connection with its prepared statements. Database replaces it when it is lost. Qt opens, configures and
/// closes the connection, and its statements run straight through SQLite's own interface or the ODBC interface on that
/// handle.
class Link {
public:
    explicit Link(const DatabaseSource& source);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// Returns the number of rows changed.
    int run(const QString& sql, const Values& values, const RowHandler& use);

    /// A read that hands each row over as its cells: on SQLite straight from the statement, elsewhere from the row.
    void readCells(const QString& sql, const Values& values, const CellHandler& use);

    struct Statement {
        QString sql;
        Values values;
        RowHandler use; ///< for the rows it gives, if any
    };
    /// Runs them one after the other; on a server that takes them together, in one round trip. Returns the number
    /// of rows that the last one changed.
    int runTogether(const std::vector<Statement>& statements);
    void runOnce(const QString& sql);

    /// Of the row inserted last, where the dialect remembers it.
    Id newKey() const { return dialect.newKey(connection); }

    /// Returns what `wasCommitted` knows the transaction by.
    Values begin();
    /// What `begin` sends, in its order; the last one gives the row that `begin` returns.
    QStringList beginStatements() const { return dialect.beginStatements(); }
    void commit();
    void rollBack();

    /// From now on all queries see the database as of one moment, while the registers go on writing.
    void beginSnapshot();

    /// What became of a transaction whose own connection is lost; nothing when the server cannot tell.
    std::optional<bool> wasCommitted(const Values& transaction);

    bool answers();

private:
    /// A statement of a batch that the server is to keep prepared: what it is known by, the name it gets, what
    /// follows that name in its PREPARE, and its own text.
    struct Fresh {
        QString key;
        QString name;
        QString declared;
        QString sql;
    };

    QString serverForm(const Statement& statement, std::vector<Fresh>& fresh);
    int runParts(const std::vector<Statement>& parts, const std::vector<const Statement*>& originals);
    bool learnRefused(const std::vector<Fresh>& fresh);
    Values beginWith(const QStringList& statements);
    void end(const char* statement);
    void release();

    Dialect dialect;
    QString name;
    QSqlDatabase connection;
    sqlite3* handle = nullptr;                     ///< of an SQLite connection
    void* odbc = nullptr;                          ///< of any other
    std::unique_ptr<LogCheckpointer> checkpointer; ///< of an SQLite connection
    std::unordered_map<QString, std::unique_ptr<OdbcStatement>> prepared;
    std::unordered_map<QString, std::unique_ptr<SqliteStatement>> direct; ///< the same on SQLite
    std::unordered_map<QString, OdbcStatement::Shape> togetherShapes;     ///< of reads run together
    /// What the server keeps prepared for a batch's statements on this connection, by their text and the kinds of
    /// their values: the name, or nothing for one that it would not prepare and that goes as it is.
    std::unordered_map<QString, QString> serverNames;
    int namesGiven = 0; ///< a name is never used twice, so one whose fate is unknown cannot collide
};

} // namespace morvel
