#include "register/order_entry/table_access.h"

#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "core/records/terminals.h"
#include "core/services.h"

namespace morvel {

TableAccess accessToTable(const Services& services, Id table)
{
    // By the order's number and not by level: an order keeps its holder when the tables change between grid and plan.
    return accessToOrder(services, findOpenOrder(services.db, table));
}

TableAccess accessToOrder(const Services& services, const std::optional<OpenTable>& order)
{
    if (!order)
        return TableAccess::Open;
    const bool ownRegister = order->registerId == services.session.strKassenID;
    if (ownRegister && order->holder == currentOperatorCode(services.session))
        return TableAccess::Open;
    if (hasRight(services, Right::ViewAllTables))
        return TableAccess::ViewOnly;
    if (!hasRight(services, Right::ServeAllTables))
        return TableAccess::Refused;
    if (ownRegister)
        return TableAccess::Open;
    return IsTerminalOnline(services, order->orderNumber) ? TableAccess::AfterTakeOver : TableAccess::Refused;
}

} // namespace morvel
