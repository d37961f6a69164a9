#include "app/office_entries.h"

#include "app/application.h"
#include "backoffice/ui/catalogue/catalogue_screen.h"
#include "backoffice/ui/happy_hour_screen.h"
#include "backoffice/ui/ingredients_screen.h"
#include "backoffice/ui/payment_methods_screen.h"
#include "backoffice/ui/settings/company_screen.h"
#include "backoffice/ui/settings/function_settings_screen.h"
#include "backoffice/ui/settings/program_settings_screen.h"
#include "backoffice/ui/settings/register_role_screen.h"
#include "backoffice/ui/settings/special_characters_screen.h"
#include "backoffice/ui/side_dishes_screen.h"
#include "backoffice/ui/staff_screen.h"
#include "backoffice/ui/void_reasons_screen.h"
#include "closing/ui/closing_journal_screen.h"
#include "closing/ui/dsfinvk_screen.h"
#include "core/records/open_tables.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/office/office_screen.h"

namespace morvel {
namespace {

/// Makes a `Screen(needs..., parent)` each time its entry is chosen; `needs` must outlive the office.
template <typename Screen, typename... Needs>
auto opens(Needs&... needs)
{
    return [&needs...](QWidget* parent) -> OfficeScreen* { return new Screen(needs..., parent); };
}

/// Opens the screen only while this register has no open order, and otherwise says how many there are.
auto withoutOpenOrders(const Services& services)
{
    return [&services](QWidget* office, const OpenScreen&) {
        const int open = CountOpenTische(services);
        if (open == 0)
            return true;
        inform(office,
               QString("An dieser Kasse sind noch %1 Bestellung(en) offen.\n\nBitte schließen Sie zuerst alle offenen "
                       "Bestellungen ab.")
                   .arg(open),
               "Offene Bestellungen", MessageIcon::Warning);
        return false;
    };
}

} // namespace

// One line per screen: menu, entry's name, caption, number, opens<Screen>(app.services()).
std::vector<OfficeEntry> officeEntries(Application& app)
{
    return {
        {OfficeMenu::Articles, "mnuArtikelverwaltung", "&Artikelverwaltung", OfficeFormID::Articles,
         opens<of_frmMain>(app.services())},
        {OfficeMenu::Articles, "mnuZutaten", "&Zutaten", OfficeFormID::Ingredients,
         opens<IngredientsScreen>(app.services())},
        {OfficeMenu::Articles, "mnuBeilage", "&Beilage", OfficeFormID::SideDishes,
         opens<SideDishesScreen>(app.services())},
        {OfficeMenu::Reports, "mnuZJournal", "&Z-Abschlag - Journal", OfficeFormID::ClosingJournal,
         opens<ClosingJournalScreen>(app.services(), app.devices(), app.pagePrinter())},
        {OfficeMenu::ImportExport, "mnuDSFinVK", "&DSFinV-K Export", OfficeFormID::DSFinVK,
         opens<DsfinvkScreen>(app.till(), app.devices())},
        {OfficeMenu::Settings, "mnuPersonal", "&Personalverwaltung", OfficeFormID::Staff,
         opens<StaffScreen>(app.services())},
        {OfficeMenu::Settings, "mnuZahlungen", "&Zahlungen", OfficeFormID::PaymentMethods,
         opens<PaymentMethodsScreen>(app.services())},
        {OfficeMenu::Settings, "mnuStornogruende", "&Stornogründe", OfficeFormID::VoidReasons,
         opens<VoidReasonsScreen>(app.services())},
        {OfficeMenu::Settings, "mnuHappyHour", "&Happy-Hour Preis", OfficeFormID::HappyHour,
         opens<HappyHourScreen>(app.services())},
        OfficeEntry{OfficeMenu::Settings, "mnuProgrammDarstellung", "&Programm - Darstellung",
                    OfficeFormID::ProgramSettings, opens<ProgramSettingsScreen>(app.till())}
            .guardedBy(withoutOpenOrders(app.services()))
            .writingLiveFiles(),
        OfficeEntry{OfficeMenu::Settings, "mnuFunktion", "&Funktionseinstellungen", OfficeFormID::FunctionSettings,
                    opens<FunctionSettingsScreen>(app.services())}
            .writingLiveFiles(),
        OfficeEntry{OfficeMenu::Settings, "mnuFirmendaten", "&Firmendaten", OfficeFormID::CompanyData,
                    opens<CompanyScreen>(app.services())}
            .shownWhen([] { return false; })
            .writingLiveFiles(),
        OfficeEntry{OfficeMenu::Settings, "mnuSondernzeichen", "&Sondernzeichen", OfficeFormID::SpecialCharacters,
                    opens<SpecialCharactersScreen>(app.services(), app.devices())}
            .writingLiveFiles(),
        OfficeEntry{OfficeMenu::Settings, "mnuKommunikation", "&Kommunikation ", OfficeFormID::RegisterRole,
                    opens<RegisterRoleScreen>(app.services())}
            .writingLiveFiles(),
    };
}

} // namespace morvel
