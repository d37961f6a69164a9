#pragma once

#include "closing/cash_journal.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

class QComboBox;
class QLabel;

namespace morvel {

class Devices;
class PagePrinter;
struct CashJournalFlavour;
struct JournalTotals;

/// `of_frmKassenjournal`: every sold line of a period's bills, with what they add up to, for paper and for a file.
class CashJournalScreen : public ReportScreen {
    Q_OBJECT

public:
    CashJournalScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent);

    /// `pbKassenJournal` of the register office: ten columns with the payment, sorted by a tap on a header, the
    /// totals in a list of one row, and a file without the date.
    static CashJournalScreen* forRegisterOffice(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                                QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;

private:
    CashJournalScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent,
                      const CashJournalFlavour& flavour);

    /// Shows the lines of the last search in that order, a page at a time.
    void showLines(JournalOrder order, bool descending);
    /// Hands over the texts of every line of the last search in the order shown, as read from the database, from
    /// that column on.
    void forEachLineTexts(int firstColumn, const std::function<void(const QStringList&)>& use);
    QString printTitle() const;
    void exportLines();

    const CashJournalFlavour& flavour;
    QComboBox* cmbPersonal;
    QComboBox* cmbSortieren = nullptr;
    RowList<JournalLine>* LvKJ;
    QLabel* lblKJTotal = nullptr;
    QLabel* lblKJTax = nullptr;
    QLabel* lblKJohneTax = nullptr;
    RowList<JournalTotals>* LvKJTotal = nullptr;
    Period searched;
    BillSelection selected; ///< the bills of the last search
    JournalPage shown;      ///< the order of the lines shown
    int sortColumn = -1;    ///< none: as the lines were booked
    QString footer;         ///< txtHiddenFooter: the totals of the last search, until a print uses them
};

} // namespace morvel
