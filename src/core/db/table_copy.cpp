#include "core/db/table_copy.h"

#include "core/db/link.h"
#include "core/db/transaction.h"

#include <QStringList>

namespace morvel {

namespace {

constexpr int rowsPerPage = 5000;

void copyTable(Link& source, Database& target, const Table& table)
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
        int copied = 0;
        source.run(select, {last}, [&](const Row& row) {
            target.execute(insert, row.all());
            last = row.at(0).integer();
            ++copied;
        });
        if (copied < rowsPerPage)
            return;
    }
}

} // namespace

void copyTables(const DatabaseSource& source, Database& target, const std::vector<Table>& tables)
{
    Link reading(source); // not a Database, which would go on at a later moment after a lost connection
    reading.beginSnapshot();
    Transaction writing(target);
    for (const Table& table : tables)
        copyTable(reading, target, table);
    continueKeys(target, tables);
    writing.commit();
}

} // namespace morvel
