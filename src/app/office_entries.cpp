#include "app/office_entries.h"

#include "app/application.h"
#include "backoffice/ui/catalogue/catalogue_screen.h"
#include "backoffice/ui/exchange/export_screen.h"
#include "backoffice/ui/exchange/import_db_screen.h"
#include "backoffice/ui/exchange/import_screen.h"
#include "backoffice/ui/happy_hour_screen.h"
#include "backoffice/ui/ingredients_screen.h"
#include "backoffice/ui/payment_methods_screen.h"
#include "backoffice/ui/side_dishes_screen.h"
#include "backoffice/ui/staff_screen.h"
#include "backoffice/ui/void_reasons_screen.h"
#include "closing/ui/closing_journal_screen.h"
#include "closing/ui/dsfinvk_screen.h"
#include "core/db/first_operation.h"
#include "widgets/office/office_screen.h"

namespace morvel {
namespace {

/// Makes a `Screen(needs..., parent)` each time its entry is chosen; `needs` must outlive the office.
template <typename Screen, typename... Needs>
auto opens(Needs&... needs)
{
    return [&needs...](QWidget* parent) -> OfficeScreen* { return new Screen(needs..., parent); };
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
        OfficeEntry{OfficeMenu::ImportExport, "mnuImportArtikel", "&Import Artikel", OfficeFormID::ArticleImport,
                    opens<of_frmImport>(app.services())}
            .needing(Right::Articles),
        OfficeEntry{OfficeMenu::ImportExport, "mnuExportArtikel", "&Export Artikel", OfficeFormID::ArticleExport,
                    opens<of_frmExportArtikel>(app.services())}
            .needing(Right::Articles),
        OfficeEntry{OfficeMenu::ImportExport, "mnuImportDB", "&Import aus Datenbank", OfficeFormID::DatabaseImport,
                    opens<of_frmImportDB>(app.services())}
            .enabledWhen([&app] { return mayResetForFirstOperation(app.services()); }),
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
    };
}

} // namespace morvel
