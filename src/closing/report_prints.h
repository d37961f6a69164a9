#pragma once

#include "core/report_row.h"
#include "printing/print_result.h"

namespace morvel {

class Devices;

/// Prints a Z report on the receipt printer, without its category numbers.
PrintResult printZReport(Devices& devices, const ReportRows& report);

/// Prints a list of labels and values on the receipt printer.
PrintResult printFigures(Devices& devices, const QString& title, const ReportRows& figures);

} // namespace morvel
