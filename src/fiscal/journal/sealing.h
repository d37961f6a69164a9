#pragma once

namespace morvel {

struct Closing;
struct Services;
class Transaction;

/// Writes the closing's head and totals into the journal, carries the master data forward, and stamps every row of
/// the period, which must hold no open order. From then on none of them changes.
void sealPeriod(Transaction& transaction, const Services& services, const Closing& closing);

} // namespace morvel
