#include "backoffice/table_grid_rules.h"

#include "core/db/transaction.h"
#include "core/records/table_names.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "register/order_entry/table_map.h"

namespace morvel {
namespace {

Settings::Changes changesOf(const TableGrid& grid)
{
    return {{setting::TischMenge, QString::number(grid.count)},
            {setting::TColorActUser, QString::number(grid.ownColor)},
            {setting::TColorOtherUser, QString::number(grid.otherColor)},
            {setting::TColorFree, QString::number(grid.freeColor)},
            {setting::TischCols, QString::number(grid.columns)},
            {setting::TischRows, QString::number(grid.rows)}};
}

} // namespace

int gridRows(int count, int columns)
{
    return columns > 0 ? (count + columns - 1) / columns : 0;
}

TableGrid loadTableGrid(const Services& services)
{
    const Settings& settings = services.settings;
    return {.count = numberedTableCount(settings),
            .columns = settings.number(setting::TischCols, 5),
            .rows = settings.number(setting::TischRows, 6),
            .ownColor = colorSetting(settings, setting::TColorActUser),
            .otherColor = colorSetting(settings, setting::TColorOtherUser),
            .freeColor = colorSetting(settings, setting::TColorFree)};
}

void saveTableGrid(const Services& services, const TableGrid& grid)
{
    Settings::Changes before;
    for (const auto& [key, value] : changesOf(grid))
        before.emplace_back(key, services.settings.GetINIValue(key));

    Transaction transaction(services.db);
    for (const auto& [table, name] : grid.names)
        storeTableName(services.db, table, name);
    services.settings.SetINIValues(changesOf(grid));
    try {
        transaction.commit();
    } catch (...) {
        services.settings.SetINIValues(before); // the names are gone, so the settings go too
        throw;
    }
}

} // namespace morvel
