#pragma once

#include "core/report_row.h"

namespace morvel {

struct Services;

/// The renderings of a Z report. They draw a few rows differently and differ in what they count as a void.
enum class ZReportKind {
    Journal,        ///< a stored closing, looked up later
    JustClosed,     ///< printed by the closing itself
    RegisterOffice, ///< a stored closing in the register office, with every rate of the rate table
};

/// The Z report of a stored closing, with the sections that the settings ask for. Throws when there is no such closing.
ReportRows FillZReportList(const Services& services, qint64 closingNumber, ZReportKind kind);

} // namespace morvel
