#pragma once

#include "closing/revenue/revenue.h"
#include "core/records/closings.h"
#include "core/records/vouchers.h"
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

/// What a closing knows when it has committed, so that it prints its report without reading back what it wrote.
struct JustClosedPeriod {
    Closing closing; ///< as stored
    Revenue printed; ///< under the rules of the printed report
    OpenVouchers openVouchers;
    Id personalId = 0; ///< under which the closing read its operator's name
};

/// The report that the closing prints, as FillZReportList renders it for ZReportKind::JustClosed.
ReportRows FillZReportList(const Services& services, const JustClosedPeriod& closed);

} // namespace morvel
