#pragma once

#include <QStringList>

namespace morvel {

class Database;

/// What else the check asks of a journal.
enum class JournalCheck {
    Bookings,
    /// and of every order, that the quantities signed for it add up to what it sold and still holds, and that every
    /// transaction carries a signature: for a day booked on the screens with a working TSE
    SignedOrders,
};

/// Adds the journal up from every direction, as an auditor would, compares it with the bills, and verifies every
/// signature. Returns what does not hold. It expects registers to sign under their default client id.
QStringList journalFaults(Database& db, JournalCheck check = JournalCheck::Bookings);

/// Fails the test for each of those faults.
void expectSoundJournal(Database& db, JournalCheck check = JournalCheck::Bookings);

} // namespace morvel
