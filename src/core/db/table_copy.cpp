#include "core/db/table_copy.h"

#include "core/db/transaction.h"

#include <QStringList>

namespace morvel {

namespace {

constexpr int rowsPerPage = 5000;

void copyTable(Database& source, Database& target, const Table& table)
{
    QStringList columns;
    for (const Column& column : table.columns)
        columns << column.name;
    const QString select = QString("SELECT %1 FROM %2 WHERE %3 > ? ORDER BY %3 LIMIT %4")
                               .arg(columns.join(", "), table.name, columns.first(), QString::number(rowsPerPage));
    const QString insert = QString("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table.name, columns.join(", "), QStringList(columns.size(), "?").join(", "));

    target.executeOnce(QString("DELETE FROM ") + table.name);
    for (Id last = -1;;) {
        const std::vector<Row> page = source.rows(select, {last});
        for (const Row& row : page)
            target.execute(insert, row.all());
        if (page.size() < rowsPerPage)
            return;
        last = page.back().at(0).integer();
    }
}

} // namespace

void copyTables(Database& source, Database& target, const std::vector<Table>& tables)
{
    const Transaction reading(source);
    Transaction writing(target);
    for (const Table& table : tables)
        copyTable(source, target, table);
    continueKeys(target, tables);
    writing.commit();
}

} // namespace morvel
