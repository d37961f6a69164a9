#pragma once

#include "closing/revenue/month_report.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

namespace morvel {

class Devices;
class PagePrinter;
class ReportView;
struct MonthReportFlavour;

/// `of_frmMonatsumsatz`: the months since the installation and the revenue of the one chosen, with or without its
/// categories, for the receipt printer and for paper.
class MonthReportScreen : public ReportScreen {
    Q_OBJECT

public:
    MonthReportScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent);

    /// `pbMonatUmz` of the register office: its toggle computes the month anew both ways and keeps its caption.
    static MonthReportScreen* forRegisterOffice(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                                QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;

private:
    MonthReportScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent,
                      const MonthReportFlavour& flavour);

    void showMonth(QDate month);
    void toggleCategories();

    const MonthReportFlavour& flavour;
    Devices& devices;
    TouchButton* chbWGAbrechnung;
    RowList<QDate>* lvMonate;
    ReportView* lvMonatsumsatz;
    QDate shownMonth; ///< txtHiddenMonat
};

} // namespace morvel
