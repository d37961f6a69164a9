#pragma once

#include "core/records/stock.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

namespace morvel {

class PagePrinter;

/// `of_frmWarenbestand`: every article with its stock, sorted by the database at each tap on a heading, for paper
/// and for a file.
class StockScreen : public ReportScreen {
    Q_OBJECT

public:
    StockScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;

private:
    void list(StockOrder order);
    RowList<StockRow>* lvWarenBestand;
    TouchButton* cmdWBestandDruck;
    bool descending = true; ///< so that the first tap sorts ascending
};

} // namespace morvel
