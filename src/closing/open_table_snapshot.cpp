#include "closing/open_table_snapshot.h"

#include "core/records/closings.h"
#include "core/records/floor_plans.h"
#include "core/records/open_tables.h"
#include "core/records/order_total.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace morvel {

namespace {

struct OpenLine {
    LineKind kind;
    double quantity;
    double unitPrice;
};

} // namespace

void recordOpenTables(Database& db, ClosingPlace place)
{
    // The orders with their lines and the names of their levels in one query; each row of an order joins its lines.
    std::vector<std::pair<OpenTable, QString>> orders;
    struct LinesOfOrder {
        Id row = 0; ///< the first row of the order, whose join gives them
        std::vector<OpenLine> lines;
    };
    std::map<Id, LinesOfOrder> lines; // by order number
    db.forEach(
        "SELECT tbl_tische.*, tbl_temp.ID AS lineId, tpPLU, tpProdVol, tpProdPrice, (SELECT E_NAME FROM "
        "TBL_TISCH_EBENE WHERE E_OID = tbl_tische.EbeneID ORDER BY E_ID LIMIT 1) AS levelName FROM tbl_tische "
        "LEFT JOIN tbl_temp ON tpBonID = tbl_tische.BonNr AND tbl_tische.BonNr <> 0 ORDER BY tbl_tische.ID, "
        "tbl_temp.ID",
        {}, [&](const Row& row) {
            const OpenTable order = readOpenTable(row);
            if (order.isReservation())
                return;
            if (orders.empty() || orders.back().first.id != order.id)
                orders.emplace_back(order, row["levelName"].text());
            LinesOfOrder& ofOrder = lines.try_emplace(order.orderNumber, LinesOfOrder{order.id, {}}).first->second;
            if (ofOrder.row == order.id && !row["lineId"].isNull())
                ofOrder.lines.push_back(
                    {lineKindOf(row["tpPLU"].text()), row["tpProdVol"].number(), row["tpProdPrice"].number()});
        });
    std::ranges::sort(
        orders, {}, [](const auto& order) { return std::tuple(order.first.level, order.first.table, order.first.id); });

    // An order on several rows takes the discount of the first of them in that order.
    std::map<Id, OrderTotal> totals;
    for (const auto& [order, levelName] : orders)
        if (const auto [total, added] = totals.try_emplace(order.orderNumber, order.discountPercent); added)
            for (const OpenLine& line : lines.at(order.orderNumber).lines)
                total->second.add(line.kind, line.quantity, line.unitPrice);

    std::vector<Fields> rows;
    for (const auto& [order, levelName] : orders) {
        const OrderTotal& total = totals.at(order.orderNumber);
        const Cents amount = place == ClosingPlace::Office ? total.totalCents() : total.linesCents();
        rows.push_back({{"ZID", PendingZNr},
                        {"E_NAME", order.level == 0 ? QString() : levelName},
                        {"T_NAME", QString::number(order.table)},
                        {"T_SUM", fromCents(amount)},
                        {"T_USER", order.holder}});
    }
    db.executeLater("DELETE FROM TBL_ZAB_OTISCHE WHERE ZID = ?", {PendingZNr});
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
    if (tables.empty())
        return tables;
    // As GetTischNameOrNr names each: the first row of its number, and the number where that has no name.
    std::map<Id, QString> names;
    services.db.forEach("SELECT t_Nr, t_name FROM tbl_tisch_settings ORDER BY tID", {},
                        [&](const Row& row) { names.try_emplace(row["t_Nr"].integer(), row["t_name"].text()); });
    for (RecordedTable& table : tables) {
        const Id number = table.name.toLongLong();
        const auto named = names.find(number);
        table.name = named == names.end() || named->second.isEmpty() ? QString::number(number) : named->second;
    }
    return tables;
}

} // namespace morvel
