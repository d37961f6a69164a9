#pragma once

#include "closing/closing_journal.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

namespace morvel {

class Devices;
class PagePrinter;
class ReportView;
struct ClosingJournalFlavour;

/// `of_frmZAbschlag`: the stored closings, each with its Z report, for printing again and for export.
class ClosingJournalScreen : public ReportScreen {
    Q_OBJECT

public:
    ClosingJournalScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent);

    /// `pbZAb` of the register office: every closing, oldest first, until a search applies the dates, with the
    /// register office's Z report and its own file.
    static ClosingJournalScreen* forRegisterOffice(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                                   QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;

private:
    ClosingJournalScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent,
                         const ClosingJournalFlavour& flavour);

    void showReportOf(const ListedClosing& closing);
    void printOnReceiptPrinter();
    void printOnPagePrinter();
    void exportListed();

    const ClosingJournalFlavour& flavour;
    Devices& devices;
    PagePrinter& pagePrinter;
    RowList<ListedClosing>* lvZab;
    ReportView* lvZabDetals;
};

} // namespace morvel
