#include "register/order_entry/parked_orders.h"

#include "core/records/open_tables.h"
#include "core/records/order_total.h"
#include "core/services.h"
#include "register/order_entry/table_map.h"

namespace morvel {
namespace {

std::vector<OpenTable> parkedRows(const Services& services, OrderKind kind)
{
    // The tables of a take-away level hold take-away orders too, but are opened on their floor plan.
    const QString offThePlan =
        usesFloorPlan(services.settings) ? "AND NOT EXISTS (SELECT 1 FROM TBL_EBENE_DETAILS WHERE ED_OID = BonNr)" : "";
    return services.db.list("SELECT * FROM tbl_tische WHERE aktive = 1 AND settMode = ? AND PersonalID = ? " +
                                offThePlan + " ORDER BY ID",
                            {kind, currentOperatorCode(services.session)}, readOpenTable);
}

} // namespace

std::vector<ParkedOrder> parkedOrders(const Services& services, OrderKind kind)
{
    std::vector<ParkedOrder> orders;
    for (const OpenTable& row : parkedRows(services, kind))
        orders.push_back({row.orderNumber, row.alias, totalOfOrder(services.db, row.orderNumber).totalCents()});
    return orders;
}

int CountParkedOrders(const Services& services, OrderKind kind)
{
    return int(parkedRows(services, kind).size());
}

} // namespace morvel
