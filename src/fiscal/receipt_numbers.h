#pragma once

#include <QString>

namespace morvel {

class Database;
struct Services;
struct SettingKey;

/// The number drawn last by any register, with its leading zeros.
QString lastReceiptNumber(Database& db);

/// Draws the next number of the one counter for all kinds of receipt. Call it inside the transaction that books the
/// receipt, so that a rollback leaves no gap.
QString GetNextBonNr(Database& db);
/// The same inside a transaction that has read the counter's only row already.
QString GetNextBonNrAfter(Database& db, const QString& counter);

/// Writes a counter into the settings once the running transaction is committed. The booking stands by then, so a
/// failure is only logged. Training leaves the settings alone.
void noteCounterAfterCommit(const Services& services, const SettingKey& key, const QString& value);

} // namespace morvel
