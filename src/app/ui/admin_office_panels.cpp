#include "app/ui/admin_office_panels.h"

#include "closing/ui/cash_journal_screen.h"
#include "closing/ui/closing_journal_screen.h"
#include "closing/ui/month_report_screen.h"
#include "closing/ui/operator_report_screen.h"

namespace morvel {

OfficeScreen* makeReportPanel(ReportPanel which, const Services& services, Devices& devices, PagePrinter& pagePrinter,
                              QWidget* parent)
{
    switch (which) {
    case ReportPanel::CashJournal: return CashJournalScreen::forRegisterOffice(services, devices, pagePrinter, parent);
    case ReportPanel::Closings: return ClosingJournalScreen::forRegisterOffice(services, devices, pagePrinter, parent);
    case ReportPanel::OperatorStatement:
        return OperatorReportScreen::forRegisterOffice(services, devices, pagePrinter, parent);
    case ReportPanel::MonthRevenue: return MonthReportScreen::forRegisterOffice(services, devices, pagePrinter, parent);
    }
    return nullptr;
}

} // namespace morvel
