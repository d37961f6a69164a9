#pragma once

#include "closing/closing_journal.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

namespace morvel {

class Devices;
class PagePrinter;
class ReportView;

/// `of_frmZAbschlag`: the stored closings, each with its Z report, for printing again and for export.
class ClosingJournalScreen : public ReportScreen {
    Q_OBJECT

public:
    ClosingJournalScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;

private:
    void showReportOf(const ListedClosing& closing);
    void printOnReceiptPrinter();
    void printOnPagePrinter();
    void exportListed();

    Devices& devices;
    PagePrinter& pagePrinter;
    RowList<ListedClosing>* lvZab;
    ReportView* lvZabDetals;
};

} // namespace morvel
