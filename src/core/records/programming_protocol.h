#pragma once

#include <QString>

namespace morvel {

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

} // namespace morvel
