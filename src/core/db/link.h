#pragma once

#include "core/db/database_source.h"
#include "core/db/dialect.h"
#include "core/db/value.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <unordered_map>

namespace morvel {

/// One open Qt connection with its prepared statements. Database replaces it when it is lost.
class Link {
public:
    using RowHandler = std::function<void(const Row&)>;

    explicit Link(const DatabaseSource& source);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// Returns the number of rows changed.
    int run(const QString& sql, const Values& values, const RowHandler& use);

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
    struct Prepared {
        QSqlQuery query;
        std::shared_ptr<const Row::Names> names;
    };

    std::unique_ptr<Prepared> takeStatement(const QString& sql);
    void handOver(QSqlQuery& query, std::shared_ptr<const Row::Names>& names, const RowHandler& use,
                  const QString& sql);
    void bindAll(QSqlQuery& query, const Values& values, int& position);
    Values beginWith(const QStringList& statements);
    void end(const char* statement);
    void release();

    Dialect dialect;
    QString name;
    QSqlDatabase connection;
    std::unordered_map<QString, std::unique_ptr<Prepared>> prepared;
    std::unordered_map<QString, std::shared_ptr<const Row::Names>> togetherNames; ///< of reads run together
};

} // namespace morvel
