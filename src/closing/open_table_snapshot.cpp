#include "closing/open_table_snapshot.h"

#include "core/records/closings.h"
#include "core/records/floor_plans.h"
#include "core/records/open_tables.h"
#include "core/records/order_total.h"
#include "core/records/table_names.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <algorithm>
#include <tuple>

namespace morvel {

void recordOpenTables(Database& db, ClosingPlace place)
{
    std::vector<OpenTable> orders = allOpenTables(db);
    std::erase_if(orders, std::mem_fn(&OpenTable::isReservation));
    std::ranges::sort(orders, {},
                      [](const OpenTable& order) { return std::tuple(order.level, order.table, order.id); });

    db.execute("DELETE FROM TBL_ZAB_OTISCHE WHERE ZID = ?", {PendingZNr});
    for (const OpenTable& order : orders) {
        const OrderTotal total = totalOfOrder(db, order.orderNumber);
        const Cents amount = place == ClosingPlace::Office ? total.totalCents() : total.linesCents();
        db.insert("TBL_ZAB_OTISCHE", {{"ZID", PendingZNr},
                                      {"E_NAME", order.level == 0 ? QString() : GetEbeneName(db, order.level)},
                                      {"T_NAME", QString::number(order.table)},
                                      {"T_SUM", fromCents(amount)},
                                      {"T_USER", order.holder}});
    }
}

std::vector<RecordedTable> tablesOpenAt(const Services& services, qint64 closingNumber)
{
    const auto read = [](const Row& row) {
        return RecordedTable{row.at(0).text(), row.at(1).text(), row.at(2).number()};
    };
    if (services.settings.isOn(setting::TischFunktion)) {
        return services.db.list("SELECT o.E_NAME, d.ED_NAME, o.T_SUM FROM TBL_ZAB_OTISCHE o JOIN TBL_EBENE_DETAILS d "
                                "ON o.T_NAME = CAST(d.ED_OID AS TEXT) WHERE o.ZID = ? ORDER BY o.ID",
                                {closingNumber}, read);
    }
    std::vector<RecordedTable> tables = services.db.list(
        "SELECT E_NAME, T_NAME, T_SUM FROM TBL_ZAB_OTISCHE WHERE ZID = ? ORDER BY ID", {closingNumber}, read);
    for (RecordedTable& table : tables)
        table.name = GetTischNameOrNr(services.db, table.name.toLongLong());
    return tables;
}

} // namespace morvel
