#pragma once

#include "core/report_row.h"
#include "printing/print_result.h"

namespace morvel {

class Devices;

/// Prints a Z report on the receipt printer, without its category numbers.
PrintResult printZReport(Devices& devices, const ReportRows& report, const QString& title = {});

/// Whether a print starts with the company's logo.
enum class WithLogo { Yes, No };

/// Prints a list of labels and values on the receipt printer.
PrintResult printFigures(Devices& devices, const QString& title, const ReportRows& figures,
                         WithLogo logo = WithLogo::Yes);

/// Prints a report of categories on the receipt printer, each row with its category's number before it.
PrintResult printCategoryReport(Devices& devices, const QString& title, const ReportRows& report);

} // namespace morvel
