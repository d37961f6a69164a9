#include "register/order_entry/register.h"

#include "core/db/transaction.h"
#include "core/records/open_tables.h"
#include "core/records/order_lines.h"
#include "fiscal/journal/order_journal.h"
#include "register/order_entry/exchange_scripts.h"

#include <utility>

namespace morvel {

void closeOrder(Register& reg)
{
    const OpenOrder closed = std::exchange(reg.order, {});
    reg.order.strEbeneID = closed.strEbeneID;
    ReleaseTischIfEmpty(reg, closed.lngBonID);
}

void ReleaseTischIfEmpty(const Services& services, Id orderNumber)
{
    // An order seen with lines is left without waiting for the other registers: a register that takes its last line
    // away frees it then, or on leaving it.
    const auto mayBeEmpty = [&] { return services.db.inTransaction() || !orderHasLines(services.db, orderNumber); };
    if (orderNumber != 0 && mayBeEmpty()) {
        Transaction transaction(services.db);
        if (!orderHasLines(services.db, orderNumber)) {
            deleteOrderIfEmpty(services.db, orderNumber);
            endOrderJournal(services, orderNumber);
        }
        transaction.commit();
    }
    if (services.session.intKassenStatus == RegisterRole::Main && !services.session.blnTrainingMode)
        writeExchangeScripts(services);
}

void registerOpenOrder(Register& reg)
{
    const std::optional<OpenTable> row = findOpenOrder(reg.db, reg.order.lngBonID);
    OrderFacts facts{.tableActive = row ? std::optional(row->active) : std::nullopt};
    registerOpenOrder(reg, facts);
}

void registerOpenOrder(Register& reg, OrderFacts& facts)
{
    const OpenOrder& order = reg.order;
    if (facts.tableActive == true)
        return;
    if (facts.tableActive == false) {
        markOrderActive(reg.db, order.lngBonID);
        facts.tableActive = true;
        return;
    }
    OpenTable opened = newOpenTable(reg, {order.lngBonID, order.intTischNr, order.strEbeneID, order.intOrderMode});
    opened.active = true;
    // The row may have gone with the order's last line while the customer stayed on the screen.
    opened.customerId = order.lngKundenID;
    opened.discountPercent = order.dblKRabatt;
    insertOpenTableLater(reg.db, opened);
    facts.tableActive = true;
    facts.customerId = opened.customerId;
}

} // namespace morvel
