#pragma once

#include "core/records/order_lines.h"
#include "fiscal/bookings/receipt.h"
#include "fiscal/journal/rows.h"
#include "fiscal/tse/process.h"

#include <map>

namespace morvel {

/// Counts, for each line read with it, the positions of the order's journal that its receipt takes over when it pays
/// the line in full: one as a rule, none for a line that was moved in from another table or booked before the last
/// closing.
LineColumns countLinePositions(Id orderNumber, std::map<Id, qint64>& positions);

/// Writes all journal rows of a receipt but that of its signature, and returns what there is to sign.
Process journalReceipt(const Services& services, const JournalRecord& record, const DraftReceipt& receipt);

} // namespace morvel
