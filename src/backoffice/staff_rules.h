#pragma once

#include "core/records/staff.h"

#include <QString>

#include <optional>

namespace morvel {

/// Why an operator was not saved.
enum class StaffRefusal { LoginMissing, NameMissing, PasswordMissing, PasswordTaken };

/// The audit rows of the staff changes, in the words of the screen that makes them. A change or removal reads
/// `operatorBefore`, the number and `changedAfter` or `removedAfter`, with blanks between.
struct StaffAuditTexts {
    QString added = "Personalverwaltung - neuer Bediener speichern";
    QString operatorBefore = "Personalverwaltung - Bediener";
    QString changedAfter = "bearbeiten";
    QString removedAfter = "entfernen";
};

/// Adds an operator without an ID and changes any other; an empty password keeps the stored one. Operator 1 keeps its
/// login and rights. Throws when the change would leave nobody who can reach the staff screen.
std::optional<StaffRefusal> saveOperator(const Services& services, Operator person, const QString& password,
                                         const StaffAuditTexts& audit = {});

/// False for operator 1 and the administrator.
bool mayDeleteOperator(Id personalId);

/// Takes the operator off the lists and the login; the row stays for the bills that name it.
void deleteOperator(const Services& services, Id personalId, const StaffAuditTexts& audit = {});

} // namespace morvel
