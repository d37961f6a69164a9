#pragma once

#include <QString>

namespace morvel {

class Database;
struct Services;

enum class CashCorrection { Done, NotANumber, NoClosing };

/// Sets the start balance of the open period, that is the cash left at the last closing, with a record of the
/// correction on that closing's row and in the audit log. `shownBalance` is the balance as the screen showed it.
/// Throws when the operator lacks the right or the database refuses.
/// Whether there is a closing whose start balance a correction can change: none before the first.
bool hasCorrectableClosing(Database& db);

CashCorrection correctStartBalance(const Services& services, const QString& shownBalance, const QString& typed);

} // namespace morvel
