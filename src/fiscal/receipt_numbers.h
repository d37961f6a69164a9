#pragma once

#include <QString>

namespace morvel {

class Database;
struct Services;
struct SettingKey;
class Transaction;

/// The number drawn last by any register, with its leading zeros.
QString lastReceiptNumber(Database& db);

/// Draws the next number of the one counter for all kinds of receipt, inside the transaction that books the receipt,
/// so that a rollback leaves no gap and no other register draws the same.
QString GetNextBonNr(Transaction& transaction, Database& db);
/// The same when the transaction has read the counter's only row already.
QString GetNextBonNrAfter(Transaction& transaction, Database& db, const QString& counter);

/// Writes a counter into the settings once the running transaction is committed. The booking stands by then, so a
/// failure is only logged. Training leaves the settings alone.
void noteCounterAfterCommit(const Services& services, const SettingKey& key, const QString& value);

} // namespace morvel
