#pragma once

#include "core/db/steady_read.h"
#include "core/db/value.h"
#include "core/records/vat.h"

#include <QString>

// Each period has its own copy of the master data, so that the export tells how things stood at each closing.

namespace morvel {

class Database;
struct Services;
class Transaction;
struct TseIdentity;

/// A TSE's TSE_ID in a period's master data, bound to the period and the serial.
inline constexpr SteadyRead periodTseIdRead("SELECT MIN(TSE_ID) FROM Stamm_TSE WHERE Z_NR = ? AND TSE_SERIAL = ?");

/// The TSE_ID of the device with that serial number in the open period; 0 when it has none.
Id openPeriodTseId(Database& db, const QString& serial);
/// For a transaction that has read it, as Null when there is none, along with other things.
void knowOpenPeriodTseId(Database& db, Id period, const QString& serial, const Value& id);

/// The TSE_ID of the device in the open period, which gets its Stamm_TSE row unless it has one; inside the
/// transaction that holds the lock from the read to the insert, as a register that shares the device may be quicker.
Id enrolTse(Transaction& transaction, const Services& services, const TseIdentity& identity);

/// Adds a VAT rate to the open period's master data.
void InsertStammUSt(const Services& services, const Vat& vat, const QString& description);

/// Adds each key of the rate table that the period's master data lacks.
void completeVatMasterData(Transaction& transaction, const Services& services, Id period);

/// Gives the next period a copy of this one's master data.
void carryMasterDataForward(Database& db, Id period);

} // namespace morvel
