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
    void runOnce(const QString& sql);

    /// Of the row inserted last, where the dialect remembers it.
    Id newKey() const { return dialect.newKey(connection); }

    /// Returns what `wasCommitted` knows the transaction by.
    Values begin();
    void commit();
    void rollBack();

    /// From now on all queries see the database as of one moment, while the registers go on writing.
    void beginSnapshot();

    /// What became of a transaction whose own connection is lost; nothing when the server cannot tell.
    std::optional<bool> wasCommitted(const Values& transaction);

    bool answers();

private:
    struct Statement {
        QSqlQuery query;
        std::shared_ptr<const Row::Names> names;
    };

    std::unique_ptr<Statement> takeStatement(const QString& sql);
    Values beginWith(const QString& firstStatement);
    void release();

    Dialect dialect;
    QString name;
    QSqlDatabase connection;
    std::unordered_map<QString, std::unique_ptr<Statement>> prepared;
};

} // namespace morvel
