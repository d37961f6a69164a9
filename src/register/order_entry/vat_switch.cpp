#include "register/order_entry/vat_switch.h"

#include "core/db/upgrades.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/vat.h"

namespace morvel {

bool isFromTheTimeOfTheLoweredRates(const Services& services)
{
    return services.settings.GetINIValue(setting::Version) != "3.6.12" &&
           GetVersionPart(GetDBVersion(services.db), 3) == 12;
}

bool vatSwitchIsDue(const Services& services)
{
    // A trainee's answer would switch the training database and mark the real one as done.
    return !services.session.blnTrainingMode && services.settings.number(setting::TaxChange) == 0 &&
           !hasUsualTaxRates(services.db);
}

void switchVatBack(const Services& services)
{
    RepairTaxRates(services);
    services.settings.SetINIValues({{setting::TaxChange, "1"}, {setting::UpdateMassage1, "1"}});
    WriteAuswertung(services, "Artikelverwaltug: Umsatzsteuer geändert von 16% auf 19%");
    WriteAuswertung(services, "Artikelverwaltug: Umsatzsteuer geändert von 5% auf 7%");
    moveVoucherVat(services, false);
}

} // namespace morvel
