#include "app/login.h"

#include "core/db/connection.h"
#include "core/db/training.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <utility>

namespace morvel {
namespace {

WaiterLockMode waiterLockMode(const Settings& settings)
{
    if (!settings.isOn(setting::KS))
        return WaiterLockMode::Off;
    return settings.GetINIValue(setting::KSOUT) == "pass" ? WaiterLockMode::LoginPassword : WaiterLockMode::FixedKey;
}

/// Staff are always looked up in the main database, which may have been lost at the last log-off.
void turnToMainDatabase(const Services& services)
{
    logOff(services);
    if (!services.db.isOpen())
        OpenDatabase(services);
}

FirstScreen admit(const Services& services, const Operator& person, const QString& password)
{
    if (person.training)
        beginTraining(services);
    Session& session = services.session;
    session.strPersonalID = QString::number(operatorCode(session.strKassenID, person.id));
    session.strPersonalPass = password;
    session.intKellnerSchlossMode = waiterLockMode(services.settings);
    WriteAuswertung(services, "anmelden Bediener " + session.strPersonalID);
    const bool office =
        person.startsInOffice && person.has(Right::Office) && !isOneOperatorOperation(services.settings);
    return office ? FirstScreen::Office : FirstScreen::OrderScreen;
}

} // namespace

bool needsFirstPassword(const Services& services)
{
    const std::optional<Operator> administrator = findOperator(services.db, administratorId);
    return administrator && administrator->active && !administrator->hasPassword;
}

void setFirstPassword(const Services& services, const QString& password)
{
    Transaction transaction(services.db); // another register may be showing the same screen
    if (!needsFirstPassword(services))
        throw Failure("Der Administrator hat bereits ein Passwort. Bitte starten Sie das Programm neu.");
    if (findOperatorByPassword(services, password))
        throw Failure(passwordTakenMessage);
    setPassword(services, administratorId, password);
    WriteAuswertung(services, "Passwort des Administrators festgelegt");
    transaction.commit();
}

std::optional<FirstScreen> logIn(const Services& services, const QString& password)
{
    refuseWhileWaiting(services);
    turnToMainDatabase(services);
    const std::optional<Operator> person = firstOperatorWithPassword(services, password, [&](const Operator& found) {
        return !isOneOperatorOperation(services.settings) || found.id == administratorId;
    });
    if (person) {
        countRightPassword(services);
        return admit(services, *person, password);
    }
    countWrongPassword(services);
    WriteAuswertung(services, "Anmeldung abgelehnt: falsches Passwort");
    return std::nullopt;
}

FirstScreen logInWithoutPassword(const Services& services)
{
    turnToMainDatabase(services);
    const std::optional<Operator> administrator = findOperator(services.db, administratorId);
    if (!administrator || !administrator->active)
        throw Failure("Der Bediener für den Einmannbetrieb fehlt in der Datenbank.");
    return admit(services, *administrator, {});
}

void logOff(const Services& services)
{
    services.session.strPersonalPass.clear();
    dropApproval(services);
    if (const QString code = std::exchange(services.session.strPersonalID, {}); !code.isEmpty())
        WriteAuswertung(services, "abmelden Bediener " + code);
    endTraining(services);
}

} // namespace morvel
