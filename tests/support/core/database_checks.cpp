#include "support/core/database_checks.h"

#include "core/db/schema.h"
#include "core/failure.h"
#include "support/core/qt_values.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace morvel {

namespace {

void runObserved(Database& db, const std::function<void()>& operation, Database::Observer observer)
{
    db.observe(std::move(observer));
    const auto stop = qScopeGuard([&] { db.observe({}); });
    operation();
}

bool staysSmall(const QString& table)
{
    // sqlite_sequence has a row for each table with counted keys, however long the history.
    QStringList small{"tbl_tische",      "tbl_temp", "tbl_BonNr",      "tbl_BonID",
                      "tbl_zabLastDate", "CONSTANT", "sqlite_sequence"};
    for (const Table& master : masterTables())
        small << master.name;
    return small.contains(table, Qt::CaseInsensitive);
}

/// Whether the plan makes the named subquery of nothing but a constant row: "SELECT 1 AS One" in a FROM.
bool isConstantRow(const std::vector<Row>& plan, const QString& name)
{
    for (const Row& step : plan) {
        const QStringList words = step["detail"].text().split(u' ');
        if (words.size() != 2 || words[1] != name || (words[0] != "CO-ROUTINE" && words[0] != "MATERIALIZE"))
            continue;
        bool onlyConstant = false;
        for (const Row& inner : plan)
            if (inner["parent"].integer() == step["id"].integer()) {
                if (inner["detail"].text() != "SCAN CONSTANT ROW")
                    return false;
                onlyConstant = true;
            }
        return onlyConstant;
    }
    return false;
}

} // namespace

QStringList contentOf(Database& db)
{
    QStringList content;
    for (const Table& table : mainTables())
        db.forEach(QString("SELECT * FROM %1 ORDER BY 1").arg(table.name), {}, [&](const Row& row) {
            QString line = table.name;
            for (const Value& value : row.all())
                line += u'|' + (value.isNull() ? "Null" : value.text());
            content << line;
        });
    return content;
}

QStringList statementsOf(Database& db, const std::function<void()>& operation)
{
    QStringList statements;
    runObserved(db, operation, [&](const QString& sql, const Values&) { statements << sql; });
    return statements;
}

void failStatementsWith(Database& db, const QString& text)
{
    db.observe([text](const QString& sql, const Values&) {
        if (sql.contains(text, Qt::CaseInsensitive))
            throw DatabaseFailure("Die Datenbank meldet einen Fehler:\nTestfehler");
    });
}

void expectAllOrNothing(Database& db, const std::function<void()>& operation)
{
    const QStringList before = contentOf(db);
    for (int failing = 1;; ++failing) {
        int count = 0;
        bool committed = false;
        QString failed;
        try {
            runObserved(db, operation, [&](const QString& sql, const Values&) {
                if (!committed && ++count == failing) {
                    failed = sql;
                    throw DatabaseFailure("Testfehler");
                }
                committed = committed || (failed.isEmpty() && sql == "COMMIT");
            });
            EXPECT_EQ(failed, QString()) << "the failure of this statement was passed over";
            return;
        } catch (const DatabaseFailure& failure) {
            ASSERT_FALSE(failed.isEmpty()) << failure.what();
            ASSERT_EQ(contentOf(db), before) << "after failing " << failed.toStdString();
        }
    }
}

QStringList historyScansOf(Database& db, const std::function<void()>& operation)
{
    std::vector<std::pair<QString, Values>> statements;
    runObserved(db, operation, [&](const QString& sql, const Values& values) { statements.emplace_back(sql, values); });

    QStringList scans;
    for (const auto& [sql, values] : statements) {
        const std::vector<Row> plan = db.rows("EXPLAIN QUERY PLAN " + sql, values);
        for (const Row& step : plan) {
            const QStringList words = step["detail"].text().split(u' ');
            const bool stopsAtFirstRow = sql.endsWith("LIMIT 1") && !sql.contains("WHERE");
            const bool givenRows = words.value(2) == "CONSTANT"; // "SCAN 2 CONSTANT ROWS" of a multi-row VALUES
            if (words.value(0) == "SCAN" && !staysSmall(words.value(1)) && !stopsAtFirstRow && !givenRows &&
                !isConstantRow(plan, words.value(1)))
                scans << sql;
        }
    }
    return scans;
}

} // namespace morvel
