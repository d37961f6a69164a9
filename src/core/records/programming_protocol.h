#pragma once

#include "core/db/value.h"
#include "core/period.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// P_MODE. There is one kind of entry.
enum class ProtocolType { Articles = 1 };

/// A change of master data or of a price, as the auditor reads it in TBL_PPROTOKOLL.
struct ProtocolEntry {
    QString action;
    QString description;
    QString newName;
    QString oldName;
    QString newPrice;
    QString oldPrice;
};

/// Records the change under the logged-in operator. Call it inside the change's transaction: a failure throws, so
/// that no change goes unrecorded.
void WritePProtokoll(const Services& services, const ProtocolEntry& entry);

/// A row of TBL_PPROTOKOLL as the office lists it.
struct ProtocolRow {
    Id id = 0;
    QDateTime time;
    ProtocolEntry entry;
    qint64 operatorCode = 0; ///< PA_USER
};

/// The entries of the period, both bounds included, of one type or of all, newest first. A missing text is empty.
std::vector<ProtocolRow> protocolEntries(Database& db, const Period& period, std::optional<ProtocolType> type);

} // namespace morvel
