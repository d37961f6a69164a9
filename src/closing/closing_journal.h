#pragma once

#include "core/period.h"
#include "fiscal/export/dsfinvk_export.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// A stored closing as the journal lists it.
struct ListedClosing {
    qint64 number = 0;
    QDateTime until;
    double gross = 0;
};

/// The closings that ended in the period, both bounds included, newest first.
std::vector<ListedClosing> closingsEndedIn(Database& db, const Period& period);

/// The closings made on these days, both included; nothing when there was none.
std::optional<ClosingRange> closingsMadeOn(Database& db, QDate first, QDate last);

/// Writes the stored totals of these closings, in this order, for a spreadsheet. Throws when that fails.
void exportClosings(const Services& services, const std::vector<qint64>& numbers, const QString& path);

} // namespace morvel
