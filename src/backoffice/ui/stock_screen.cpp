#include "backoffice/ui/stock_screen.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/services.h"
#include "printing/ui/page_documents.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/list_export.h"

#include <QHeaderView>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;

std::vector<ListColumn<StockRow>> stockColumns()
{
    return {
        {"PLU", &StockRow::plu},
        {"Artikel", &StockRow::name, SortMode::Text, 3},
        {"Preis", [](const StockRow& row) { return row.price ? formatAmount(*row.price) : QString("0"); },
         SortMode::Amount},
        {"Bestand", [](const StockRow& row) { return formatNumber(row.stock); }, SortMode::Amount, 0, Qt::AlignCenter},
        {"MwSt.", [](const StockRow& row) { return formatNumber(row.rate); }, SortMode::Amount, 0, Qt::AlignCenter},
        {"Warengruppe", &StockRow::category, SortMode::Text, 2}};
}

constexpr StockOrder columnOrders[] = {StockOrder::Plu,   StockOrder::Name, StockOrder::Price,
                                       StockOrder::Stock, StockOrder::Rate, StockOrder::Category};

} // namespace

StockScreen::StockScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent)
    : ReportScreen(services, "of_frmWarenbestand", "Warenbestand", parent), pagePrinter(pagePrinter),
      lvWarenBestand(new RowList<StockRow>("lvWarenBestand", stockColumns()))
{
    cmdWBestandDruck = addKey({"cmdWBestandDruck", "A4", "print"}, [this] { printOnPage(); });
    addKey({"cmdWBExportXLS", "CSV", "export"}, [this] { exportStock(); });
    body()->addWidget(lvWarenBestand);
    lvWarenBestand->horizontalHeader()->setSectionsClickable(true);
    connect(lvWarenBestand->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        runAction(this, [&] {
            descending = !descending;
            list(columnOrders[column]);
        });
    });
}

void StockScreen::load()
{
    search();
    setStatus("Warenbestand");
}

/// In the order of the articles' stable numbers; the screen has no period fields.
void StockScreen::fill(const Period&)
{
    list(StockOrder::StableNumber);
}

void StockScreen::list(StockOrder order)
{
    lvWarenBestand->setRows(stockList(services.db, order, order != StockOrder::StableNumber && descending));
    cmdWBestandDruck->setEnabled(!lvWarenBestand->rows().empty());
}

void StockScreen::printOnPage()
{
    if (!lvWarenBestand->rows().empty() && pagePrinter.ShowPrinterDialog(this))
        PrintListViewA4(pagePrinter, pageListOf(*lvWarenBestand->table()),
                        {.title = "Warenbestand für " + formatDate(services.clock.now().date()),
                         .footer = {},
                         .leftMargin = pageMarginTwips});
}

void StockScreen::exportStock()
{
    exportCsv({"Warenbestand", "Ihre Daten wurden erfolgreich in der", "exportiert."},
              [this](const QString& path) { ExportListViewCSV(path, *lvWarenBestand, {.withoutFirstColumn = true}); });
}

} // namespace morvel
