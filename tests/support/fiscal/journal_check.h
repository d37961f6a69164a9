#pragma once

#include <QStringList>

namespace morvel {

class Database;

/// Adds the journal up from every direction, as an auditor would, compares it with the bills, and verifies every
/// signature. Returns what does not hold. It expects registers to sign under their default client id.
QStringList journalFaults(Database& db);

/// Fails the test for each of those faults.
void expectSoundJournal(Database& db);

} // namespace morvel
