#pragma once

#include "core/amounts.h"
#include "core/records/closings.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace morvel {

class Transaction;

/// What the open period's cash bills have brought into the drawer, with tips, deposits and withdrawals.
double GetBarUmsatzSeitZ(Database& db);

/// The cash left at the last closing, and all that has gone in and out of the drawer since.
Cents expectedCash(Database& db);

/// Whether a closing takes over the cash count that waits at PendingZNr.
enum class PendingCashCount { Leave, TakeOver };

/// What a closing needs to know of the open period, read in one go inside its transaction.
struct OpenPeriod {
    Id number = 0;                            ///< the number its closing gets
    QDateTime start;                          ///< as GetLastZDate
    double startCash = 0;                     ///< as GetLastKassenbestand
    std::optional<QString> lastReceiptNumber; ///< as lastReceiptNumber, when the counter alone tells it
    QString operatorName;                     ///< of the logged-in operator, as GetPersonalName gives it
    std::optional<QString> firstBonId;        ///< of its journal records, leaving out the open orders' heads
    std::optional<QString> lastBonId;
};
OpenPeriod readOpenPeriod(const Services& services);

/// Closes the open period in one transaction, meant to run inside the one that computed the totals: stores the
/// closing under the next number, stamps every open bill and the rows at PendingZNr with it, and writes and seals the
/// journal's closing rows. Returns the closing as stored, but for its key, which is not read back; the audit row
/// "ZAbschlag erstellen" and the reset of [GLOBAL] Bonnummer follow the commit.
Closing SaveZAbschlag(Transaction& transaction, const Services& services, const UmsatzTotals& totals,
                      PendingCashCount count);
/// The same, for a transaction that has read the open period already.
Closing SaveZAbschlag(Transaction& transaction, const Services& services, const OpenPeriod& period,
                      const UmsatzTotals& totals, PendingCashCount count);

} // namespace morvel
