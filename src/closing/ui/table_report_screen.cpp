#include "closing/ui/table_report_screen.h"

#include "closing/ui/report_choices.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/records/floor_plans.h"
#include "core/records/table_names.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/ui/page_printer.h"
#include "register/order_entry/table_map.h"
#include "widgets/controls.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;

QString amountOf(const Bucket& bucket)
{
    return formatCents(bucket.gross.cents());
}

QString quantityOf(const Bucket& bucket)
{
    return formatNumber(bucket.linesRounded.value());
}

} // namespace

TableReportScreen::TableReportScreen(const Services& services, PagePrinter& pagePrinter, TableGrouping grouping,
                                     QWidget* parent)
    : ReportScreen(services, grouping == TableGrouping::Table ? "of_frmTischebericht" : "of_frmEbeneStatistik", {},
                   parent),
      grouping(grouping), cmbPersonal(named<QComboBox>("cmbPersonal")), LvTB(nullptr)
{
    const Language& texts = services.texts;
    const auto header = [&](Text key) { return texts.GetLangText(key); };
    std::vector<ListColumn<PlaceFigures>> columns{
        {{}, [](const PlaceFigures&) { return QString(); }},
        {header(Text::TableReportColumnLevel), [this](const PlaceFigures& place) {
             return floorPlans || this->grouping == TableGrouping::Level ? levelNames.value(place.level)
                                                                         : QStringLiteral("Tische");
         }}};
    if (grouping == TableGrouping::Table)
        columns.push_back({header(Text::TableReportColumnTable), [this, &texts](const PlaceFigures& place) {
                               if (floorPlans && place.kind == OrderKind::Counter)
                                   return texts.GetLangText(Text::CounterOrder);
                               if (floorPlans && place.kind == OrderKind::TakeAway)
                                   return texts.GetLangText(Text::TakeAwayOrder);
                               return tableNames.value(place.table, QString::number(place.table));
                           }});
    const auto amounts = {std::pair{Text::TableReportColumnRevenue, &PlaceFigures::all},
                          {Text::TableReportColumnFoodRevenue, &PlaceFigures::food},
                          {Text::TableReportColumnDrinksRevenue, &PlaceFigures::drinks}};
    for (const auto& [key, bucket] : amounts)
        columns.push_back(
            {header(key), [bucket](const PlaceFigures& place) { return amountOf(place.*bucket); }, SortMode::Amount});
    const auto quantities = {std::pair{Text::TableReportColumnQuantity, &PlaceFigures::all},
                             {Text::TableReportColumnFoodQuantity, &PlaceFigures::food},
                             {Text::TableReportColumnDrinksQuantity, &PlaceFigures::drinks}};
    for (const auto& [key, bucket] : quantities)
        columns.push_back({header(key), [bucket](const PlaceFigures& place) { return quantityOf(place.*bucket); },
                           SortMode::Amount, 0, Qt::AlignCenter});
    LvTB = new RowList<PlaceFigures>("LvTB", std::move(columns));

    addTool(makeLabel("Label2", "Zeitraum:"));
    addPeriodFields("cmdTBSearch");
    findChild<TouchButton*>("cmdTBSearch")->setToolTip("nächster Monat");
    addPrintKey({"cmdKJPrint", "A4", "print"}, pagePrinter, *LvTB,
                {.title = [this] { return periodTitle("Tisch-Bericht", searched); },
                 .leftMargin = pageMarginTwips,
                 .leftOut = {0}});
    addCsvKey({"cmdKJExportXLS", "CSV", "export"}, *LvTB,
              {"Tisch-Bericht", texts.GetLangText(Text::TableReportExportedBeforePath),
               texts.GetLangText(Text::TableReportExportedAfterPath)});
    addChoiceRow(body(), {{"Label1", "Bediener:", cmbPersonal}});
    LvTB->setSorting(Sorting::FirstAscending);
    LvTB->setColumnHidden(0, true);
    body()->addWidget(LvTB);
}

void TableReportScreen::load()
{
    TranslateForm(this, services.texts);
    floorPlans = usesFloorPlan(services.settings);
    setPeriod(sinceYesterday(services.clock.now()));
    fillCombo(cmbPersonal, operatorChoices(services.db, OperatorLabel::IdAndName),
              services.texts.GetLangText(Text::TableReportAllOperators));
    search();
    setStatus(services.texts.GetLangText(Text::TableReportStatus), " ");
}

void TableReportScreen::fill(const Period& period)
{
    BillSelection selection{.from = period.from, .to = period.to, .toInclusive = true};
    if (const qint64 personalId = currentId(cmbPersonal); personalId != 0)
        selection.personalId = personalId;
    std::vector<PlaceFigures> places = placeFiguresOf(services.db, selection, grouping);
    // All names at once, as they are now, rather than one lookup for each row shown.
    levelNames = allLevelNames(services.db);
    tableNames = floorPlans ? allLevelTableNames(services.db) : allTableNames(services.db);
    LvTB->setRows(std::move(places));
    searched = period;
}

} // namespace morvel
