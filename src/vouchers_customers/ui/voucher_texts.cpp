#include "vouchers_customers/ui/voucher_texts.h"

#include "core/amounts.h"
#include "core/setting_keys.h"
#include "core/settings.h"

#include <QStringList>

namespace morvel {

QString validityText(const QString& firstDay, const QString& lastDay)
{
    QStringList halves;
    if (!firstDay.isEmpty())
        halves << "von " + firstDay;
    if (!lastDay.isEmpty())
        halves << "bis " + lastDay;
    return halves.join(u' ');
}

QString moneyText(const Settings& settings, double amount)
{
    return formatAmount(amount) + ' ' + settings.GetINIValue(setting::smCurrency);
}

} // namespace morvel
