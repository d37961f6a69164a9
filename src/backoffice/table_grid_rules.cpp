#include "backoffice/table_grid_rules.h"

#include "core/db/transaction.h"
#include "core/records/table_names.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "register/order_entry/table_map.h"

namespace morvel {
namespace {

/// Everything that the table settings write.
constexpr const SettingKey* gridKeys[] = {&setting::TischMenge,    &setting::TischCols,       &setting::TischRows,
                                          &setting::TColorActUser, &setting::TColorOtherUser, &setting::TColorFree};

} // namespace

int gridRows(int count, int columns)
{
    return columns > 0 ? (count + columns - 1) / columns : 0;
}

TableColours loadTableColours(const Services& services)
{
    const Settings& settings = services.settings;
    return {.own = colorSetting(settings, setting::TColorActUser),
            .other = colorSetting(settings, setting::TColorOtherUser),
            .free = colorSetting(settings, setting::TColorFree)};
}

Settings::Changes changesOf(const TableColours& colours)
{
    return {{setting::TColorActUser, QString::number(colours.own)},
            {setting::TColorOtherUser, QString::number(colours.other)},
            {setting::TColorFree, QString::number(colours.free)}};
}

void saveTableGrid(const Services& services, const std::map<Id, QString>& names,
                   const std::function<void()>& writeSettings)
{
    Settings::Changes before;
    for (const SettingKey* key : gridKeys)
        before.emplace_back(*key, services.settings.GetINIValue(*key));

    Transaction transaction(services.db);
    for (const auto& [table, name] : names)
        storeTableName(services.db, table, name);
    writeSettings();
    try {
        transaction.commit();
    } catch (...) {
        services.settings.SetINIValues(before); // the names are gone, so the settings go too
        throw;
    }
}

} // namespace morvel
