#include "vouchers_customers/customer_search.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/services.h"
#include "core/text_keys.h"

#include <QStringList>

namespace morvel {

QString listedNameOf(const Customer& customer)
{
    const QString name = QString(customer.salutation + u' ' + customer.name).trimmed();
    return name.isEmpty() ? customer.number : name;
}

QString shortNameOf(const Customer& customer)
{
    const QStringList noCompany{"", "Herr", "Frau", "Firma"};
    return noCompany.contains(customer.salutation, Qt::CaseInsensitive) ? listedNameOf(customer) : customer.salutation;
}

QString postalAddressOf(const Customer& customer)
{
    return addressOf(customer).section("\r\n", 1).remove(u'\r');
}

QString customerInfo(const Services& services, const Customer& customer)
{
    const Language& texts = services.texts;
    const CustomerVisits visits = visitsOf(services.db, customer.id);
    QStringList lines;
    if (customer.birthday.isValid())
        lines << texts.GetLangText(Text::CustomerInfoBirthday) + formatDate(customer.birthday);
    if (visits.count > 0)
        lines << texts.GetLangText(Text::CustomerInfoBillCount) + QString::number(visits.count);
    if (visits.last.isValid())
        lines << texts.GetLangText(Text::CustomerInfoLastBill) + formatDate(visits.last.date());
    if (visits.revenue > 0)
        lines << texts.GetLangText(Text::CustomerInfoTurnover) + formatAmount(visits.revenue);
    return lines.join(u'\n');
}

} // namespace morvel
