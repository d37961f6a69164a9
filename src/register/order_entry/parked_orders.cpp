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
    return activeOrdersOfOperator(services, kind,
                                  usesFloorPlan(services.settings) ? OnFloorPlan::LeftOut : OnFloorPlan::Included);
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
