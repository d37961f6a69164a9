#pragma once

#include "closing/void_report.h"
#include "widgets/lists/totals_row.h"
#include "widgets/office/report_screen.h"

class QComboBox;

namespace morvel {

class PagePrinter;

/// `of_frmStornobericht`: the lines that a void reason took back in a period, newest first, with their totals.
class VoidReportScreen : public ReportScreen {
    Q_OBJECT

public:
    VoidReportScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;
    void afterSearch() override;

private:
    QComboBox* ComboBediener2;
    QComboBox* ComboStornogrund;
    RowList<VoidedLine>* lvStorno;
    TotalsRow<Bucket>* lvStornoTotal;
    Period searched;
};

} // namespace morvel
