#pragma once

#include "fiscal/bookings/receipt.h"
#include "fiscal/journal/rows.h"
#include "fiscal/tse/process.h"

namespace morvel {

/// Writes all journal rows of a receipt but that of its signature, and returns what there is to sign.
Process journalReceipt(const Services& services, const JournalRecord& record, const DraftReceipt& receipt);

} // namespace morvel
