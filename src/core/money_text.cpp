#include "core/money_text.h"

#include "core/amounts.h"
#include "core/setting_keys.h"
#include "core/settings.h"

namespace morvel {

QString moneyText(const Settings& settings, double amount)
{
    return formatAmount(amount) + ' ' + settings.GetINIValue(setting::smCurrency);
}

} // namespace morvel
