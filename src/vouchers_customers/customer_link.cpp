#include "vouchers_customers/customer_link.h"

#include "core/amounts.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/customers.h"
#include "core/records/open_tables.h"
#include "core/records/order_lines.h"
#include "fiscal/journal/order_journal.h"
#include "register/order_entry/register.h"

namespace morvel {
namespace {

void SetTischKundenRabatt(Register& reg, Id customerId, double percent)
{
    const OpenOrder& order = reg.order;
    std::optional<OpenTable> row = findOpenOrder(reg.db, order.lngBonID);
    const bool known = row.has_value();
    if (!known)
        row = newOpenTable(reg, {order.lngBonID, order.intTischNr, order.strEbeneID, order.intOrderMode});
    row->customerId = customerId;
    row->discountPercent = percent;
    if (known)
        updateOpenTable(reg.db, *row);
    else
        insertOpenTableLater(reg.db, *row);
    journalOrderCustomer(reg, order.lngBonID, customerId, percent);
}

} // namespace

std::optional<double> OfferedDiscount::percent() const
{
    const double value = granted ? parseAmount(text).value_or(0) : 0;
    if (value < 0 || value > 100)
        return std::nullopt;
    return value;
}

void linkCustomer(Register& reg, const Customer& customer, const OfferedDiscount& discount)
{
    OpenOrder& order = reg.order;
    if (!order.isOpen())
        throw Failure("Es ist keine Bestellung geöffnet.");
    const std::optional<double> percent = discount.percent();
    if (!percent)
        throw Failure("Der Rabatt muss zwischen 0 und 100 Prozent liegen.");

    Transaction transaction(reg.db);
    SetTempKundenNr(reg.db, order.lngBonID, customer.id);
    SetTischKundenRabatt(reg, customer.id, *percent);
    WriteAuswertung(reg, QString("Kunde mit Kunden-Nr.: %1 (Rabatt: %2%) zur Bestellung %3 verknüpft")
                             .arg(customer.number, discount.text, QString::number(order.lngBonID)));
    transaction.commit();

    order.lngKundenID = customer.id;
    order.dblKRabatt = *percent;
    order.strKundenText = addressOf(customer);
}

} // namespace morvel
