#include "backoffice/staff_rules.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/services.h"

#include <algorithm>

namespace morvel {

namespace {

std::optional<StaffRefusal> missingFieldOf(const Operator& person, const QString& password)
{
    if (person.login.trimmed().isEmpty())
        return StaffRefusal::LoginMissing;
    if (person.name.trimmed().isEmpty())
        return StaffRefusal::NameMissing;
    if (password.isEmpty())
        return StaffRefusal::PasswordMissing;
    return std::nullopt;
}

/// The login knows an operator by the password alone.
bool isAnothersPassword(const Services& services, Id personalId, const QString& password)
{
    return std::ranges::any_of(operatorsWithPassword(services, password),
                               [&](const Operator& other) { return other.id != personalId; });
}

Operator storedOperator(Database& db, Id personalId)
{
    const std::optional<Operator> stored = findOperator(db, personalId);
    if (!stored || !stored->active)
        throw Failure("Der Bediener wurde inzwischen gelöscht.");
    return *stored;
}

/// Rights that nobody holds any more could never be given back.
void requireStaffManager(const Services& services)
{
    const bool administratorOnly = isOneOperatorOperation(services.settings);
    const bool found = std::ranges::any_of(activeOperators(services.db), [&](const Operator& person) {
        const bool logsInLive = administratorOnly ? person.id == administratorId : !person.training;
        return logsInLive && person.has(Right::Office) && person.has(Right::Settings);
    });
    if (!found)
        throw Failure("Mindestens ein Bediener muss die Berechtigungen \"Office\" und \"Einstellungen\" behalten.");
}

std::set<Right> withTableRightsOf(std::set<Right> rights, const std::set<Right>& chosen)
{
    for (const Right right : {Right::ServeAllTables, Right::ViewAllTables}) {
        rights.erase(right);
        if (chosen.contains(right))
            rights.insert(right);
    }
    return rights;
}

QString auditOf(const StaffAuditTexts& audit, Id personalId, const QString& after)
{
    return audit.operatorBefore + ' ' + QString::number(personalId) + ' ' + after;
}

Id addOperator(const Services& services, Operator person, const StaffAuditTexts& audit)
{
    person.training = services.session.blnTrainingMode;
    WriteAuswertung(services, audit.added);
    return insertOperator(services, person);
}

Id changeOperator(const Services& services, Operator person, const StaffAuditTexts& audit)
{
    const Operator stored = storedOperator(services.db, person.id);
    if (person.id == trainingOperatorId) {
        person.login = stored.login;
        person.rights = withTableRightsOf(stored.rights, person.rights);
    }
    updateOperator(services, person);
    requireStaffManager(services);
    WriteAuswertung(services, auditOf(audit, person.id, audit.changedAfter));
    return person.id;
}

} // namespace

std::optional<StaffRefusal> saveOperator(const Services& services, Operator person, const QString& password,
                                         const StaffAuditTexts& audit)
{
    const bool isNew = person.id == 0;
    if (const auto missing = isNew ? missingFieldOf(person, password) : std::nullopt)
        return missing;
    if (!person.has(Right::Office)) {
        person.rights.erase(Right::Articles);
        person.rights.erase(Right::Settings);
        person.startsInOffice = false;
    }

    // Whether a password is taken tells of another's, so it costs what a wrong one costs at the login.
    if (!password.isEmpty())
        refuseWhileWaiting(services);
    {
        Transaction transaction(services.db);
        if (password.isEmpty() || !isAnothersPassword(services, person.id, password)) {
            const Id personalId =
                isNew ? addOperator(services, person, audit) : changeOperator(services, person, audit);
            if (!password.isEmpty())
                setPassword(services, personalId, password);
            transaction.commit();
            return std::nullopt;
        }
    }
    // After the rollback, which would take both with it.
    countWrongPassword(services);
    WriteAuswertung(services, "Personal: Passwort abgelehnt, es ist schon vergeben");
    return StaffRefusal::PasswordTaken;
}

bool mayDeleteOperator(Id personalId)
{
    return personalId != trainingOperatorId && personalId != administratorId;
}

void deleteOperator(const Services& services, Id personalId, const StaffAuditTexts& audit)
{
    if (!mayDeleteOperator(personalId))
        throw Failure("Dieser Bediener kann nicht gelöscht werden.");
    Transaction transaction(services.db);
    Operator person = storedOperator(services.db, personalId);
    person.active = false;
    updateOperator(services, person);
    requireStaffManager(services);
    WriteAuswertung(services, auditOf(audit, personalId, audit.removedAfter));
    transaction.commit();
}

} // namespace morvel
