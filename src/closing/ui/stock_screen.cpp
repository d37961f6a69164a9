#include "closing/ui/stock_screen.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/services.h"
#include "printing/ui/page_printer.h"
#include "widgets/dialogs/run_action.h"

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
    : ReportScreen(services, "of_frmWarenbestand", "Warenbestand", parent),
      lvWarenBestand(new RowList<StockRow>("lvWarenBestand", stockColumns()))
{
    cmdWBestandDruck =
        addPrintKey({"cmdWBestandDruck", "A4", "print"}, pagePrinter, *lvWarenBestand,
                    {.title = [this] { return "Warenbestand für " + formatDate(this->services.clock.now().date()); },
                     .leftMargin = pageMarginTwips,
                     .emptyPrints = false});
    addCsvKey({"cmdWBExportXLS", "CSV", "export"}, *lvWarenBestand, exportedTo("Warenbestand", ExportWording::InThe),
              {.withoutFirstColumn = true});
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

} // namespace morvel
