#pragma once

#include "closing/cash_journal.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

class QComboBox;
class QLabel;

namespace morvel {

class PagePrinter;

/// `of_frmKassenjournal`: every sold line of a period's bills, with what they add up to, for paper and for a file.
class CashJournalScreen : public ReportScreen {
    Q_OBJECT

public:
    CashJournalScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;

private:
    void printOnPage();
    void exportLines();

    PagePrinter& pagePrinter;
    QComboBox* cmbPersonal;
    QComboBox* cmbSortieren;
    RowList<JournalLine>* LvKJ;
    QLabel* lblKJTotal;
    QLabel* lblKJTax;
    QLabel* lblKJohneTax;
    Period searched;
    QString footer; ///< txtHiddenFooter: the totals of the last search, until a print uses them
};

} // namespace morvel
