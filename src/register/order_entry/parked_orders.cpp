#include "register/order_entry/parked_orders.h"

#include "core/records/open_tables.h"
#include "core/records/order_total.h"
#include "core/services.h"
#include "register/order_entry/table_map.h"

namespace morvel {
namespace {

// The tables of a take-away level hold take-away orders too, but are opened on their floor plan.
OnFloorPlan parkedOnPlan(const Services& services)
{
    return usesFloorPlan(services.settings) ? OnFloorPlan::LeftOut : OnFloorPlan::Included;
}

/// Of every kind, so that the counts of both parking keys come with one read.
std::vector<OpenTable> parkedRows(const Services& services)
{
    return activeOrdersOfOperator(services, parkedOnPlan(services));
}

} // namespace

std::vector<ParkedOrder> parkedOrders(const Services& services, OrderKind kind)
{
    std::vector<ParkedOrder> orders;
    for (const OpenTable& row : parkedRows(services))
        if (row.kind == kind)
            orders.push_back({row.orderNumber, row.alias, totalOfOrder(services.db, row.orderNumber).totalCents()});
    return orders;
}

Read parkedOrdersRead(const Services& services)
{
    return activeOrdersOfOperatorRead(services, parkedOnPlan(services));
}

ParkedCounts CountParkedOrders(const Services& services)
{
    ParkedCounts counts;
    for (const OpenTable& row : parkedRows(services)) {
        counts.counter += int(row.kind == OrderKind::Counter);
        counts.takeAway += int(row.kind == OrderKind::TakeAway);
    }
    return counts;
}

} // namespace morvel
