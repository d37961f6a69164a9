#pragma once

#include "core/records/order_lines.h"
#include "fiscal/bookings/receipt.h"
#include "fiscal/journal/rows.h"
#include "fiscal/tse/process.h"

#include <map>
#include <vector>

namespace morvel {

/// Counts, for each line read with it, the positions of the order's journal that its receipt takes over when it pays
/// the line in full: one as a rule, none for a line that was moved in from another table or booked before the last
/// closing.
LineColumns countLinePositions(Id orderNumber, std::map<Id, qint64>& positions);

/// The journal rows of a receipt but that of its signature, and what there is to sign.
struct ReceiptJournal {
    std::vector<Id> takenOver; ///< the order's lines whose positions the receipt takes over
    std::vector<Fields> positions;
    std::vector<Fields> positionVat;
    std::map<int, TaxedAmount> byVatKey;
    Cents gross = 0;
    Process process;
};

/// Reads what it needs and writes nothing.
ReceiptJournal receiptJournal(const Services& services, const JournalRecord& record, const DraftReceipt& receipt);

void writeReceiptJournal(const Services& services, const JournalRecord& record, const DraftReceipt& receipt,
                         const ReceiptJournal& journal);

} // namespace morvel
