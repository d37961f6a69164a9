#pragma once

#include "core/program_folder.h"

#include <QString>

#include <optional>

// Each register of a database has a number of its own. The database keeps which installation holds which number,
// so that a copied program folder or two single registers on one server cannot quietly count each other's orders.

namespace morvel {

class Database;
struct Services;

/// The typed number in the form that start-up reads ("007" becomes "7"); nothing unless it is a whole number from 1
/// to 99999.
std::optional<QString> plainRegisterNumber(const QString& typed);

/// The installation that holds the number; "" when none does.
QString registerNumberHolder(Database& db, const QString& number);

/// Whether another installation than this one holds the number.
bool heldByAnotherRegister(const Services& services, const QString& number);

/// At start-up: takes this register's number unless another installation holds it. False when one does; the
/// message for that is `numberInUseWarning`.
bool claimRegisterNumber(const Services& services);
QString numberInUseWarning(const QString& number);

/// Why a new register number is refused.
enum class RegisterNumberRefusal {
    NotANumber,
    OpenOrders,    ///< they would be left under the old number
    HeldElsewhere, ///< by another register of this database; taken over only when the user says it is out of service
};

struct RegisterNumberCheck {
    std::optional<RegisterNumberRefusal> refusal;
    QString number;     ///< the plain form
    int openOrders = 0; ///< with `OpenOrders`
};

/// Checks a typed number against this register's open orders and the other registers' numbers. The number in use
/// passes always.
RegisterNumberCheck checkRegisterNumber(const Services& services, const QString& typed);

/// The message for a refusal other than `HeldElsewhere`, and the question for that one.
QString refusalText(const RegisterNumberCheck& check);

/// Moves this installation's claim to the new number, taking it over from a register that is out of service. Call
/// it inside the save's transaction.
void moveRegisterNumberClaim(const Services& services, const QString& number);

/// Makes the saved number and role act at once: the session's register number and the operator's code, and the
/// settings that order terminals read from the database.
void applyRegisterNumber(const Services& services, const QString& number);

} // namespace morvel
