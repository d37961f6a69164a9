#include "closing/open_table_snapshot.h"

#include "core/records/closings.h"
#include "core/records/floor_plans.h"
#include "core/records/open_tables.h"
#include "core/records/order_total.h"
#include "core/records/table_names.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace morvel {

void recordOpenTables(Database& db, ClosingPlace place)
{
    std::vector<OpenTable> orders = allOpenTables(db);
    std::erase_if(orders, std::mem_fn(&OpenTable::isReservation));
    std::ranges::sort(orders, {},
                      [](const OpenTable& order) { return std::tuple(order.level, order.table, order.id); });

    // Every open line belongs to an open order, so the lines and the levels are read once for all of them.
    std::map<Id, OrderTotal> totals;
    for (const OpenTable& order : orders)
        totals.try_emplace(order.orderNumber, order.discountPercent);
    db.forEach("SELECT tpBonID, tpPLU, tpProdVol, tpProdPrice FROM tbl_temp", {}, [&](const Row& line) {
        if (const auto total = totals.find(line["tpBonID"].integer()); total != totals.end())
            total->second.add(lineKindOf(line["tpPLU"].text()), line["tpProdVol"].number(),
                              line["tpProdPrice"].number());
    });
    std::map<Id, QString> levelNames;
    db.forEach("SELECT E_OID, E_NAME FROM TBL_TISCH_EBENE ORDER BY E_ID", {},
               [&](const Row& level) { levelNames.try_emplace(level["E_OID"].integer(), level["E_NAME"].text()); });

    std::vector<Fields> rows;
    for (const OpenTable& order : orders) {
        const OrderTotal& total = totals.at(order.orderNumber);
        const Cents amount = place == ClosingPlace::Office ? total.totalCents() : total.linesCents();
        rows.push_back({{"ZID", PendingZNr},
                        {"E_NAME", order.level == 0 ? QString() : levelNames[order.level]},
                        {"T_NAME", QString::number(order.table)},
                        {"T_SUM", fromCents(amount)},
                        {"T_USER", order.holder}});
    }
    db.execute("DELETE FROM TBL_ZAB_OTISCHE WHERE ZID = ?", {PendingZNr});
    db.insertRows("TBL_ZAB_OTISCHE", rows);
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
