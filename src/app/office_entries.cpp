#include "app/office_entries.h"

#include "app/application.h"
#include "app/open_orders_guard.h"
#include "backoffice/ui/catalogue/catalogue_screen.h"
#include "backoffice/ui/exchange/export_screen.h"
#include "backoffice/ui/exchange/import_db_screen.h"
#include "backoffice/ui/exchange/import_screen.h"
#include "backoffice/ui/floor_plan_screen.h"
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
#include "backoffice/ui/start_page.h"
#include "backoffice/ui/table_grid_screen.h"
#include "backoffice/ui/void_reasons_screen.h"
#include "closing/ui/article_report_screen.h"
#include "closing/ui/cash_journal_screen.h"
#include "closing/ui/closing_journal_screen.h"
#include "closing/ui/dsfinvk_screen.h"
#include "closing/ui/month_report_screen.h"
#include "closing/ui/operator_report_screen.h"
#include "closing/ui/programming_protocol_screen.h"
#include "closing/ui/sales_statistics_screen.h"
#include "closing/ui/stock_screen.h"
#include "closing/ui/table_report_screen.h"
#include "closing/ui/void_monitoring_screen.h"
#include "closing/ui/void_report_screen.h"
#include "core/db/first_operation.h"
#include "core/records/open_tables.h"
#include "core/services.h"
#include "printing/ui/device_screen.h"
#include "printing/ui/layout_screen.h"
#include "register/order_entry/table_map.h"
#include "vouchers_customers/ui/customer_screens.h"
#include "vouchers_customers/ui/voucher_list_screen.h"
#include "vouchers_customers/ui/voucher_templates_screen.h"
#include "widgets/office/office_screen.h"

namespace morvel {
namespace {

/// Makes a `Screen(needs..., parent)` each time its entry is chosen; `needs` must outlive the office.
template <typename Screen, typename... Needs>
ScreenMaker opens(Needs&... needs)
{
    return ScreenMaker::of<Screen>(needs...);
}

/// Asked when the menu opens, so that switching floor plans on or off acts at once.
auto whileFloorPlansAre(Application& app, bool on)
{
    return [&app, on] { return usesFloorPlan(app.services().settings) == on; };
}

/// The customer list, or a new customer in front of it.
auto customerList(Application& app, bool startWithNewCustomer)
{
    return [&app, startWithNewCustomer](QWidget* parent) -> OfficeScreen* {
        return new CustomerListScreen(app.services(), {app.devices(), app.pagePrinter()}, startWithNewCustomer, parent);
    };
}

auto vouchers(Application& app, VoucherListScreen::Variant variant)
{
    return [&app, variant](QWidget* parent) -> OfficeScreen* {
        return new VoucherListScreen(app.till(), app.pagePrinter(), variant, parent);
    };
}

/// A panel of the register office: one of the back office's screens in its register-office form.
template <typename Screen>
auto registerPanel(Application& app)
{
    return [&app](QWidget* parent) -> OfficeScreen* {
        return Screen::forRegisterOffice(app.services(), app.devices(), app.pagePrinter(), parent);
    };
}

} // namespace

// One line per screen: menu, entry's name, caption, number, opens<Screen>(app.services()).
std::vector<OfficeEntry> officeEntries(Application& app)
{
    return {
        {OfficeMenu::Articles, "mnuArtikelverwaltung", "&Artikelverwaltung", OfficeFormID::Articles,
         opens<CatalogueScreen>(app.services())},
        {OfficeMenu::Articles, "mnuZutaten", "&Zutaten", OfficeFormID::Ingredients,
         opens<IngredientsScreen>(app.services())},
        {OfficeMenu::Articles, "mnuBeilage", "&Beilage", OfficeFormID::SideDishes,
         opens<SideDishesScreen>(app.services())},
        {OfficeMenu::Customers, "mnuKundenliste", "&Kundenliste", OfficeFormID::CustomerList, customerList(app, false)},
        {OfficeMenu::Customers, "mnuNeuKunde", "&neuer Kunde", OfficeFormID::NewCustomer, customerList(app, true)},
        OfficeEntry{OfficeMenu::Customers, "mnuGutscheinverwaltung", "&Gutscheinverwaltung",
                    OfficeFormID::VoucherManagement, vouchers(app, VoucherListScreen::Variant::Management)}
            .needing(Right::Vouchers),
        {OfficeMenu::Reports, "mnuStart", "&Start-Statistik", OfficeFormID::Start,
         opens<StartPage>(app.services(), app.devices(), app.pagePrinter())},
        {OfficeMenu::Reports, "mnuGS", "&Gutschein - Journal", OfficeFormID::VoucherJournal,
         vouchers(app, VoucherListScreen::Variant::Journal)},
        {OfficeMenu::Reports, "mnuZJournal", "&Z-Abschlag - Journal", OfficeFormID::ClosingJournal,
         opens<ClosingJournalScreen>(app.services(), app.devices(), app.pagePrinter())},
        {OfficeMenu::Reports, "mnuBedienerabr", "&Bedienerabrechnung", OfficeFormID::OperatorReport,
         opens<OperatorReportScreen>(app.services(), app.devices(), app.pagePrinter())},
        {OfficeMenu::Reports, "mnuMonat", "&Monatsumsatz", OfficeFormID::MonthReport,
         opens<MonthReportScreen>(app.services(), app.devices(), app.pagePrinter())},
        {OfficeMenu::Reports, "mnuVerkArt", "&Verkaufsstatistik", OfficeFormID::SalesStatistics,
         opens<SalesStatisticsScreen>(app.services(), app.pagePrinter())},
        {OfficeMenu::Reports, "mnuArtikelbericht", "&Artikelbericht", OfficeFormID::ArticleReport,
         opens<ArticleReportScreen>(app.services(), app.pagePrinter())},
        {OfficeMenu::Reports, "mnuKJ", "&Kassenjournal", OfficeFormID::CashJournal,
         opens<CashJournalScreen>(app.services(), app.pagePrinter())},
        {OfficeMenu::Reports, "mnuStornobericht", "&Stornobericht", OfficeFormID::VoidReport,
         opens<VoidReportScreen>(app.services(), app.pagePrinter())},
        {OfficeMenu::Reports, "mnuTischBericht", "&Tische - Bericht", OfficeFormID::TableReport,
         opens<TablesReportScreen>(app.services(), app.pagePrinter())},
        OfficeEntry{OfficeMenu::Reports, "mnuEbenebericht", "&Ebene - Bericht", OfficeFormID::LevelReport,
                    opens<LevelReportScreen>(app.services(), app.pagePrinter())}
            .enabledWhen(whileFloorPlansAre(app, true)),
        {OfficeMenu::Reports, "mnuPProtokoll", "&Programmierprotokoll", OfficeFormID::ProgrammingProtocol,
         opens<ProgrammingProtocolScreen>(app.services())},
        {OfficeMenu::Reports, "mnuPersonalMonitoring", "&Personalüberwachung", OfficeFormID::VoidMonitoring,
         opens<VoidMonitoringScreen>(app.services())},
        {OfficeMenu::Reports, "mnuWarenbestand", "&Warenbestand", OfficeFormID::Stock,
         opens<StockScreen>(app.services(), app.pagePrinter())},
        OfficeEntry{OfficeMenu::ImportExport, "mnuImportArtikel", "&Import Artikel", OfficeFormID::ArticleImport,
                    opens<ImportScreen>(app.services())}
            .needing(Right::Articles),
        OfficeEntry{OfficeMenu::ImportExport, "mnuExportArtikel", "&Export Artikel", OfficeFormID::ArticleExport,
                    opens<ExportScreen>(app.services())}
            .needing(Right::Articles),
        OfficeEntry{OfficeMenu::ImportExport, "mnuImportDB", "&Import aus Datenbank", OfficeFormID::DatabaseImport,
                    opens<ImportDbScreen>(app.services())}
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
        {OfficeMenu::Settings, "mnuGutscheinVorlage", "&Gutscheinvorlage", OfficeFormID::VoucherTemplates,
         opens<VoucherTemplatesScreen>(app.services())},
        OfficeEntry{OfficeMenu::Settings, "mnuProgrammDarstellung", "&Programm - Darstellung",
                    OfficeFormID::ProgramSettings, opens<ProgramSettingsScreen>(app.till())}
            .guardedBy(untilOrdersAreSettled(app.cashRegister())),
        OfficeEntry{OfficeMenu::Settings, "mnuFunktion", "&Funktionseinstellungen", OfficeFormID::FunctionSettings,
                    opens<FunctionSettingsScreen>(app.services())},
        OfficeEntry{OfficeMenu::Settings, "mnuFirmendaten", "&Firmendaten", OfficeFormID::CompanyData,
                    opens<CompanyScreen>(app.services())}
            .shownWhen([] { return false; }),
        OfficeEntry{OfficeMenu::Settings, "mnuSondernzeichen", "&Sondernzeichen", OfficeFormID::SpecialCharacters,
                    opens<SpecialCharactersScreen>(app.services(), app.devices())},
        OfficeEntry{OfficeMenu::Settings, "mnuKommunikation", "&Kommunikation ", OfficeFormID::RegisterRole,
                    opens<RegisterRoleScreen>(app.services())},
        // Devices and receipts
        OfficeEntry{OfficeMenu::Settings, "mnuBonRechnung", "&Bon / Rechnung", OfficeFormID::ReceiptSettings,
                    opens<LayoutScreen>(app.services(), app.devices())},
        OfficeEntry{OfficeMenu::Settings, "mnuHardware", "&Drucker und Geräte", OfficeFormID::Hardware,
                    opens<DeviceScreen>(app.services(), app.devices(), app.pagePrinter(), app.defaultPrinterChoice())},
        OfficeEntry{OfficeMenu::Settings, "mnuSettTisch", "&Tischverwaltung", OfficeFormID::TableGrid,
                    opens<TableGridScreen>(app.services())}
            .enabledWhen(whileFloorPlansAre(app, false))
            .guardedBy(untilOrdersAreSettled(app.cashRegister())),
        OfficeEntry{OfficeMenu::Settings, "mnuTischEbene", "&Tisch - Ebene", OfficeFormID::FloorPlans,
                    opens<FloorPlanScreen>(app.services())}
            .enabledWhen(whileFloorPlansAre(app, true))
            .guardedBy(untilOrdersAreSettled(app.cashRegister())),
    };
}

std::vector<OfficeEntry> registerOfficeEntries(Application& app)
{
    constexpr OfficeMenu keys = OfficeMenu::RegisterOffice;
    const Services& services = app.services();
    return {
        {keys, "cmdJournal", "Kassenjournal", OfficeFormID::CashJournal, registerPanel<CashJournalScreen>(app)},
        {keys, "cmdZAbschlag", "Z-Abschlag", OfficeFormID::ClosingJournal, registerPanel<ClosingJournalScreen>(app)},
        {keys, "cmdUserAbrechnung", "Bediener-Statistik", OfficeFormID::OperatorReport,
         registerPanel<OperatorReportScreen>(app)},
        OfficeEntry{keys, "cmdPersonal", "Personal", OfficeFormID::Staff,
                    [&services](QWidget* parent) -> OfficeScreen* {
                        return new StaffScreen(services, registerOfficeStaff(services.texts), parent);
                    }}
            .needing(Right::Settings),
        OfficeEntry{keys, "cmdHH", "Happy - Hour", OfficeFormID::HappyHour,
                    [&services](QWidget* parent) -> OfficeScreen* {
                        return new HappyHourScreen(
                            services, {.name = "pbHH", .translated = false, .yesNoQuestion = true}, parent);
                    }}
            .needing(Right::Settings),
        {keys, "cmdMonats", "Monatsumsatz", OfficeFormID::MonthReport, registerPanel<MonthReportScreen>(app)},
        OfficeEntry{keys, "cmdKunden", "Kundenverwaltung", OfficeFormID::CustomerList, customerList(app, false)}
            .needing(Right::Customers),
    };
}

} // namespace morvel
