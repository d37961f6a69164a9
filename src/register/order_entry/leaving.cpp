#include "register/order_entry/leaving.h"

#include "core/setting_keys.h"
#include "core/settings.h"

namespace morvel {

bool logsOffAfter(const Settings& settings, OrderStep step)
{
    if (settings.number(setting::Operationlogin) == 0)
        return false;
    switch (step) {
    case OrderStep::Saldo: return settings.isOn(setting::LogoffAfterOrder);
    case OrderStep::InterimBill: return settings.isOn(setting::LogoffAfterVorbon);
    case OrderStep::Bill: break;
    }
    return settings.isOn(setting::LogoffAfterBon);
}

ScreenCommand commandAfter(const Settings& settings, OrderStep step)
{
    if (logsOffAfter(settings, step))
        return ScreenCommand::Logoff;
    return step == OrderStep::Bill ? ScreenCommand::Reset : ScreenCommand::Tisch;
}

} // namespace morvel
