#pragma once

#include "core/period.h"
#include "fiscal/export/dsfinvk_export.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;
class Language;
struct Services;

/// A stored closing as the journal lists it.
struct ListedClosing {
    qint64 number = 0;
    QDateTime until;
    double gross = 0;
};

/// The order of the closings listed.
enum class ClosingOrder { NewestFirst, OldestFirst };

/// The closings that ended in the period, both bounds included.
std::vector<ListedClosing> closingsEndedIn(Database& db, const Period& period,
                                           ClosingOrder order = ClosingOrder::NewestFirst);

/// The closings made on these days, both included; nothing when there was none.
std::optional<ClosingRange> closingsMadeOn(Database& db, QDate first, QDate last);

/// The headers of the language file for the fields of `exportClosings`, in its order.
QStringList closingExportHeaders(const Language& texts);

/// Writes the stored totals of these closings, in this order, for a spreadsheet, below a line of `headers`, one for
/// each field. Throws when that fails.
void exportClosings(const Services& services, const std::vector<qint64>& numbers, const QStringList& headers,
                    const QString& path);

} // namespace morvel
