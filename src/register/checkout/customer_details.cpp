#include "register/checkout/customer_details.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/records/customers.h"

#include <QStringList>

namespace morvel {

QString customerDetails(Database& db, Id customerId)
{
    const std::optional<Customer> customer = findCustomer(db, customerId);
    if (!customer)
        return {};
    QStringList lines{"KundenNr.: " + customer->number};
    if (customer->birthday.isValid())
        lines << "Geburtstag: " + formatDate(customer->birthday);
    const CustomerVisits visits = visitsOf(db, customerId);
    if (visits.count > 0)
        lines << "Gesamt Besuche: " + QString::number(visits.count);
    if (visits.last.isValid())
        lines << "Letzter Besuch: " + formatDate(visits.last.date());
    if (visits.revenue > 0)
        lines << "Gesamt: " + formatAmount(visits.revenue);
    return lines.join(u'\n');
}

} // namespace morvel
