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
    db.forEach("SELECT t_Nr, t_name FROM tbl_tisch_settings WHERE t_name <> '' ORDER BY tID DESC", {},
               [&](const Row& row) { names.insert(row["t_Nr"].integer(), row["t_name"].text()); });
    return names;
}

QString GetTischName(Database& db, Id table)
{
    return db.value("SELECT t_name FROM tbl_tisch_settings WHERE t_Nr = ? ORDER BY tID", {table}).text();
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
