#pragma once

#include "core/db/value.h"

#include <QString>

#include <vector>

namespace morvel {

class Database;

/// A row of TBL_STORNOGROUND.
struct VoidReason {
    Id id = 0;
    QString text; ///< Bezeichnung
};

/// In ID order.
std::vector<VoidReason> allVoidReasons(Database& db);

/// The first reason whose text contains this one; 0 when there is none.
Id GetStornoGrundID(Database& db, const QString& text);

/// Adds a reason without an ID, renames any other.
void storeVoidReason(Database& db, const VoidReason& reason);

/// Voided lines that refer to it keep its number.
void deleteVoidReason(Database& db, Id id);

} // namespace morvel
