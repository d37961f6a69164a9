#include "register/order_entry/ui/load_checks.h"

#include "core/db/config_table.h"
#include "core/db/upgrades.h"
#include "core/records/bills.h"
#include "core/records/register_data.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/vat.h"
#include "widgets/dialogs.h"
#include "widgets/wait_window.h"

namespace morvel {
namespace {

constexpr auto vatSwitchTitle = "Umstellung der Merhwertsteuer";

bool okOrCancel(QWidget* screen, const QString& prompt, const QString& title)
{
    return MsgCstm(screen, prompt, title, MessageIcon::Information, 1, {"OK", "Abbrechen"}) == 1;
}

void showNotice(QWidget* screen, const Services& services)
{
    if (services.session.blnTrainingMode) {
        inform(screen,
               "Trainingsmodus!\nHier können Sie Ihne Kasse ausprobieren, Personal schulen und Testrechnungen "
               "erstellen.",
               "Training...");
    } else if (GetKasseSeriennr(services.db).isEmpty()) {
        okOrCancel(screen,
                   "WICHTIG!\n\nUnter Office > Einstellungen > Programmdarstellung > Kassendaten geben Sie bitte Ihre "
                   "Kassendaten ein.\n\nAls Seriennummer geben Sie Ihre Kundennummer ein.",
                   "Seriennummer...");
    }
}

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

bool vatSwitchIsWanted(QWidget* screen, Database& db)
{
    const auto agrees = [screen](const QString& prompt) { return okOrCancel(screen, prompt, vatSwitchTitle); };
    if (!agrees("Automatische Umstellung der Merhwertsteuer von 16% auf 19% und von 5% auf 7%.\n\n"
                "Wenn Sie die Mehrwertsteuer bereits umgestellt haben, klicken Sie trotzdem auf 'OK'."))
        return false;
    if (!HasOpenBestellungen(db))
        return true;
    return agrees("Vor der Umstellung der Mehrwertsteuer führen Sie UNBEDINGT den Z-Abschlag aus.\n\n"
                  "Dafür klicken Sie jetzt auf 'Abbrechen', führen Sie einen Z-Abschlag aus und starten Sie die "
                  "Software neu.\n\nUm die MwSt ohne Z-Abschlag umzustellen, klicken Sie auf 'OK'.") &&
           agrees("Wollen Sie wirklich die MwSt ohne Z-Abschlag umstellen?\n(nicht empfohlen)");
}

void switchVatBack(QWidget* screen, const Services& services)
{
    {
        const WaitWindow wait(screen);
        RepairTaxRates(services);
    }
    services.settings.SetINIValues({{setting::TaxChange, "1"}, {setting::UpdateMassage1, "1"}});
    WriteAuswertung(services, "Artikelverwaltug: Umsatzsteuer geändert von 16% auf 19%");
    WriteAuswertung(services, "Artikelverwaltug: Umsatzsteuer geändert von 5% auf 7%");
    inform(screen, "Mehrwertsteuer-Umstellung erfolgreich!", vatSwitchTitle);
}

} // namespace

void offerVatSwitch(QWidget* screen, const Services& services)
{
    if (vatSwitchIsDue(services) && vatSwitchIsWanted(screen, services.db))
        switchVatBack(screen, services);
}

void runLoadChecks(QWidget* screen, const Services& services)
{
    showNotice(screen, services);
    CheckDBUpgrade(services);
    if (isFromTheTimeOfTheLoweredRates(services))
        offerVatSwitch(screen, services);
    if (configValue(services.db, config_row::vouchers) != "1")
        setConfigValue(services.db, config_row::vouchers, "1");
}

} // namespace morvel
