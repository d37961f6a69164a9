#include "register/order_entry/ui/load_checks.h"

#include "core/db/config_table.h"
#include "core/db/upgrades.h"
#include "core/records/bills.h"
#include "core/records/register_data.h"
#include "core/services.h"
#include "register/order_entry/vat_switch.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/wait_window.h"

namespace morvel {
namespace {

constexpr auto vatSwitchTitle = "Umstellung der Merhwertsteuer";

void showNotice(QWidget* screen, const Services& services)
{
    if (services.session.blnTrainingMode) {
        inform(screen,
               "Trainingsmodus!\nHier können Sie Ihne Kasse ausprobieren, Personal schulen und Testrechnungen "
               "erstellen.",
               "Training...");
    } else if (GetKasseSeriennr(services.db).isEmpty()) {
        confirm(screen,
                "WICHTIG!\n\nUnter Office > Einstellungen > Programmdarstellung > Kassendaten geben Sie bitte Ihre "
                "Kassendaten ein.\n\nAls Seriennummer geben Sie Ihre Kundennummer ein.",
                "Seriennummer...", MessageIcon::Information);
    }
}

bool vatSwitchIsWanted(QWidget* screen, Database& db)
{
    const auto agrees = [screen](const QString& prompt) {
        return confirm(screen, prompt, vatSwitchTitle, MessageIcon::Information);
    };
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

} // namespace

void offerVatSwitch(QWidget* screen, const Services& services)
{
    if (!vatSwitchIsDue(services) || !vatSwitchIsWanted(screen, services.db))
        return;
    whileWaiting(screen, [&] { switchVatBack(services); });
    inform(screen, "Mehrwertsteuer-Umstellung erfolgreich!", vatSwitchTitle);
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
