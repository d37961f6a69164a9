#include "core/db/schema.h"

#include "core/db/database.h"
#include "core/db/dialect.h"
#include "core/failure.h"

#include <QStringList>

namespace morvel {

namespace {

void createTable(Database& db, const Table& table)
{
    QStringList columns;
    for (const Column& column : table.columns) {
        columns << QString(column.name) + u' ' + db.dialect().columnType(column.type);
        if (column.defaultSql)
            columns.last() += QString(" DEFAULT ") + column.defaultSql;
    }
    const QString storage = db.dialect().storageParameters(table);
    db.executeOnce(QString("CREATE TABLE %1 (%2)%3")
                       .arg(table.name, columns.join(", "), storage.isEmpty() ? QString() : " WITH (" + storage + ")"));

    int number = 0;
    for (const Index& index : table.indexes)
        db.executeOnce(QString("CREATE %1INDEX ix_%2_%3 ON %2 (%4)%5")
                           .arg(index.unique ? "UNIQUE " : "", table.name, QString::number(++number), index.columns,
                                index.where ? QString(" WHERE ") + index.where : QString()));
}

} // namespace

const std::vector<Table>& mainTables()
{
    static const std::vector<Table> all = [] {
        std::vector<Table> tables;
        for (const auto& group : {masterTables(), tradingTables(), journalTables()})
            tables.insert(tables.end(), group.begin(), group.end());
        return tables;
    }();
    return all;
}

const Table& tableNamed(const char* name)
{
    for (const Table& table : mainTables())
        if (qstricmp(table.name, name) == 0)
            return table;
    throw ProgramError(QString("There is no table %1.").arg(name));
}

void createTables(Database& db, const std::vector<Table>& tables)
{
    for (const Table& table : tables)
        createTable(db, table);
}

void continueKeys(Database& db, const std::vector<Table>& tables)
{
    for (const Table& table : tables)
        if (const auto statement = db.dialect().continueKeyStatement(table))
            db.executeOnce(*statement);
}

} // namespace morvel
