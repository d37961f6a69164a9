#pragma once

#include "core/report_row.h"

namespace morvel {

struct Services;

/// Which of the logged-in operator's bills the figures cover.
enum class OperatorFigures {
    OpenPeriod, ///< the X report: those not closed yet
    Month,      ///< those of the current calendar month, closed or not
};

/// The logged-in operator's own figures. Nothing is closed or stored.
ReportRows FillXAbschlag(const Services& services, OperatorFigures figures);

} // namespace morvel
