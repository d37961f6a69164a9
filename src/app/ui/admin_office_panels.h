#pragma once

class QWidget;

namespace morvel {

class Devices;
class OfficeScreen;
class PagePrinter;
struct Services;

/// The register office's panels that are reports of the back office.
enum class ReportPanel { CashJournal, Closings, OperatorStatement, MonthRevenue };

/// Makes the report screen that the panel shows; each key of the register office makes its panel anew.
OfficeScreen* makeReportPanel(ReportPanel which, const Services& services, Devices& devices, PagePrinter& pagePrinter,
                              QWidget* parent);

} // namespace morvel
