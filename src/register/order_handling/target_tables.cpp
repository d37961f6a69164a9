#include "register/order_handling/target_tables.h"

#include "core/records/floor_plans.h"
#include "core/records/open_tables.h"
#include "core/records/table_names.h"
#include "core/services.h"

#include <QSet>

namespace morvel {
namespace {

QSet<Id> withheldTables(const Services& services, TableOffer offer)
{
    QSet<Id> tables;
    for (const OpenTable& row : allOpenTables(services.db)) {
        const bool own = row.holder == currentOperatorCode(services.session);
        if (!row.isReservation() && (offer == TableOffer::OnlyFree || !own))
            tables << row.orderNumber;
    }
    return tables;
}

} // namespace

std::vector<TargetTable> numberedTargetTables(const Services& services, TableOffer offer)
{
    const QSet<Id> withheld = withheldTables(services, offer);
    const QHash<Id, QString> names = allTableNames(services.db);
    std::vector<TargetTable> tables;
    for (Id number = 1, last = numberedTableCount(services.settings); number <= last; ++number) {
        if (!withheld.contains(number))
            tables.push_back({number, names.value(number, "Tisch " + QString::number(number))});
    }
    return tables;
}

std::vector<TargetTable> targetTablesOfLevel(const Services& services, Id level, TableOffer offer)
{
    const QSet<Id> withheld = offer == TableOffer::OnlyFree ? withheldTables(services, offer) : QSet<Id>();
    std::vector<TargetTable> tables;
    for (const PlacedTable& table : tablesOfLevel(services.db, level)) {
        if (!withheld.contains(table.number))
            tables.push_back({table.number, table.name});
    }
    return tables;
}

} // namespace morvel
