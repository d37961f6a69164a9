#pragma once

#include "core/report_row.h"

#include <QDate>

#include <optional>
#include <vector>

namespace morvel {

struct Services;

/// Which blocks a month report has beside its totals.
enum class MonthBlocks {
    TotalsOnly,
    WithCategories, ///< each category, the free items and the discounts
};

/// The revenue of the calendar month of `month`, from its first day 00:00:00 to its last second, closed or not, of
/// every register and operator.
ReportRows FillMonatsReport(const Services& services, QDate month, MonthBlocks blocks);

/// The first days of the months from the installation's to today's, newest first. An installation date that is
/// missing or after today gives today's month alone.
std::vector<QDate> monthsSince(const std::optional<QDate>& installed, QDate today);

} // namespace morvel
