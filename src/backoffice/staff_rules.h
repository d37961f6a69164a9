#pragma once

#include "core/records/staff.h"

#include <QString>

#include <optional>

namespace morvel {

/// Why an operator was not saved.
enum class StaffRefusal { LoginMissing, NameMissing, PasswordMissing, PasswordTaken };

/// Adds an operator without an ID and changes any other; an empty password keeps the stored one. Operator 1 keeps its
/// login and rights. Throws when the change would leave nobody who can reach the staff screen.
std::optional<StaffRefusal> saveOperator(const Services& services, Operator person, const QString& password);

/// False for operator 1 and the administrator.
bool mayDeleteOperator(Id personalId);

/// Takes the operator off the lists and the login; the row stays for the bills that name it.
void deleteOperator(const Services& services, Id personalId);

} // namespace morvel
