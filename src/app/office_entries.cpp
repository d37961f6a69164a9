#include "app/office_entries.h"

#include "app/application.h"
#include "app/open_orders_guard.h"
#include "backoffice/ui/catalogue/catalogue_screen.h"
#include "backoffice/ui/floor_plan_screen.h"
#include "backoffice/ui/happy_hour_screen.h"
#include "backoffice/ui/ingredients_screen.h"
#include "backoffice/ui/payment_methods_screen.h"
#include "backoffice/ui/side_dishes_screen.h"
#include "backoffice/ui/staff_screen.h"
#include "backoffice/ui/table_grid_screen.h"
#include "backoffice/ui/void_reasons_screen.h"
#include "closing/ui/closing_journal_screen.h"
#include "closing/ui/dsfinvk_screen.h"
#include "register/order_entry/table_map.h"
#include "widgets/office/office_screen.h"

namespace morvel {
namespace {

/// Makes a `Screen(needs..., parent)` each time its entry is chosen; `needs` must outlive the office.
template <typename Screen, typename... Needs>
auto opens(Needs&... needs)
{
    return [&needs...](QWidget* parent) -> OfficeScreen* { return new Screen(needs..., parent); };
}

/// Asked when the menu opens, so that switching floor plans on or off acts at once.
auto whileFloorPlansAre(Application& app, bool on)
{
    return [&app, on] { return usesFloorPlan(app.services().settings) == on; };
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
        OfficeEntry{OfficeMenu::Settings, "mnuSettTisch", "&Tischverwaltung", OfficeFormID::TableGrid,
                    opens<TableGridScreen>(app.services())}
            .enabledWhen(whileFloorPlansAre(app, false))
            .guardedBy(untilOrdersAreSettled(app.cashRegister()))
            .writingLiveFiles(),
        OfficeEntry{OfficeMenu::Settings, "mnuTischEbene", "&Tisch - Ebene", OfficeFormID::FloorPlans,
                    opens<FloorPlanScreen>(app.services())}
            .enabledWhen(whileFloorPlansAre(app, true))
            .guardedBy(untilOrdersAreSettled(app.cashRegister())),
    };
}

} // namespace morvel
