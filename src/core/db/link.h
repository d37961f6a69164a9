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

    void begin();
    void commit();
    void rollBack();

    bool answers();

private:
    struct Statement {
        QSqlQuery query;
        std::shared_ptr<const Row::Names> names;
    };

    std::unique_ptr<Statement> takeStatement(const QString& sql);
    void release();

    Dialect dialect;
    QString name;
    QSqlDatabase connection;
    std::unordered_map<QString, std::unique_ptr<Statement>> prepared;
};

} // namespace morvel
