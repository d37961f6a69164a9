#include "core/records/table_names.h"

#include "core/db/database.h"
#include "core/setting_keys.h"
#include "core/settings.h"

namespace morvel {

int numberedTableCount(const Settings& settings)
{
    constexpr int standardCount = 30;
    return settings.number(setting::TischMenge, standardCount);
}

QHash<Id, QString> allTableNames(Database& db)
{
    QHash<Id, QString> names;
    const Read read = allTableNamesRead();
    db.forEach(read.sql, read.values,
               [&](const Row& row) { names.insert(row["t_Nr"].integer(), row["t_name"].text()); });
    return names;
}

Read allTableNamesRead()
{
    return {"SELECT t_Nr, t_name FROM tbl_tisch_settings WHERE t_name <> '' ORDER BY tID DESC", {}};
}

QString GetTischName(Database& db, Id table)
{
    const Read read = tableNameRead(table);
    return db.value(read.sql, read.values).text();
}

Read tableNameRead(Id table)
{
    return {"SELECT t_name FROM tbl_tisch_settings WHERE t_Nr = ? ORDER BY tID", {table}};
}

QString GetTischNameOrNr(Database& db, Id table)
{
    const QString name = GetTischName(db, table);
    return name.isEmpty() ? QString::number(table) : name;
}

void storeTableName(Database& db, Id table, const QString& name)
{
    if (db.update("tbl_tisch_settings", {{"t_name", name}}, "t_Nr = ?", {table}) == 0)
        db.insert("tbl_tisch_settings", {{"t_Nr", table}, {"t_name", name}});
}

} // namespace morvel
