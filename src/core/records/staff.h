#pragma once

#include "core/db/read.h"
#include "core/db/value.h"
#include "core/records/operator_code.h"
#include "core/records/stored_color.h"

#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace morvel {

class Database;
class Settings;
struct Services;

/// What an operator may do. The numbers are the indices of hasRight; from 10 on they differ from the columns'.
enum class Right {
    CancelBill = 1,      ///< UserSetting1, "Rechnung-Storno"
    DayClosing = 2,      ///< UserSetting2, "Z-Abschlag"
    HappyHour = 3,       ///< UserSetting3
    Articles = 4,        ///< UserSetting4, "Artikelverwaltung"
    Settings = 5,        ///< UserSetting5, "Einstellungen"
    CashInOut = 6,       ///< UserSetting6, "Einlage/Entnahme"
    Office = 7,          ///< UserSetting7
    Customers = 8,       ///< UserSetting8, "Kundenverwaltung"
    Vouchers = 9,        ///< UserSetting9, "Gutscheine"
    ServeAllTables = 10, ///< tischFree
    VoidAtOnce = 11,     ///< UserSetting10, "sofort Storno"
    VoidAfterSaldo = 12, ///< UserSetting11, "Storno nach Saldo"
    MoveItems = 13,      ///< UserSetting12, "Tisch umbuchen"
    ViewAllTables = 14,  ///< tischFreeView
};

/// Operator 1, "Training": it is never deleted and keeps its login and rights.
constexpr Id trainingOperatorId = 1;

/// Operator 2: the master login, and the one operator of one-operator operation.
constexpr Id administratorId = 2;

/// Whether only the administrator works on this register ("Einmannbetrieb").
bool isOneOperatorOperation(const Settings& settings);

/// False in one-operator operation without password login, where nobody logs on or off.
bool asksForPassword(const Settings& settings);

/// A row of tbl_personal. The password stays in the database.
struct Operator {
    Id id = 0; ///< PersonalID
    QString login;
    QString name; ///< UserName
    std::set<Right> rights;
    StoredColor tableColor;
    bool startsInOffice = false; ///< Status
    bool training = false;       ///< works on the training database
    bool active = true;          ///< a deleted operator stays, so that old bills keep their name
    bool hasPassword = false;

    bool has(Right right) const { return rights.contains(right); }
};

/// Also a deleted one.
std::optional<Operator> findOperator(Database& db, Id personalId);
/// What findOperator reads.
Read operatorRead(Id personalId);

/// In PersonalID order, without and with the deleted ones.
std::vector<Operator> activeOperators(Database& db);
std::vector<Operator> allOperators(Database& db);
/// What allOperators reads.
Read allOperatorsRead();

/// The active operators who have this password, in PersonalID order; nobody has the empty one. Only imported staff
/// can share a password. A password still stored in clear or in an older form is replaced by its keyed hash.
std::vector<Operator> operatorsWithPassword(const Services& services, const QString& password);

/// The first of `operatorsWithPassword` that `accepts` takes. The hashes of those after it are not derived, so that a
/// password in an older form that it shares stays so until its own operator logs in.
std::optional<Operator> firstOperatorWithPassword(const Services& services, const QString& password,
                                                  const std::function<bool(const Operator&)>& accepts);

/// Replaces every password still stored in clear by its hash.
void hashPasswordsInClear(const Services& services);

/// Who logs in with this password.
std::optional<Operator> findOperatorByPassword(const Services& services, const QString& password);

/// Why a password that another operator has is refused, without saying whose it is.
inline constexpr const char* passwordTakenMessage =
    "Dieses Passwort kann nicht verwendet werden. Bitte wählen Sie ein anderes.";

/// Stores the password's salted hash, keyed with the program folder's secret.
void setPassword(const Services& services, Id personalId, const QString& password);

/// Whether this program folder knows its administrator's password, which setPassword and each login of the
/// administrator keep in the settings: the check of the master login while the database cannot be reached.
bool hasAdministratorCheck(const Services& services);
bool isAdministratorPassword(const Services& services, const QString& password);

/// Keeps the administrator's password, as the open database holds it, in the settings, or notes that it has none
/// yet: each time the register's own database has opened.
void rememberAdministrator(const Services& services);

/// Whether this program folder has worked on a database whose administrator it does not know: one that opened before
/// the administrator was remembered at each start.
bool forgotAdministrator(const Services& services);

/// Adds the operator without a password and returns the PersonalID.
Id insertOperator(const Services& services, const Operator& person);

/// Writes everything but the password and the training flag.
void updateOperator(const Services& services, const Operator& person);

/// Whether the logged-in operator is active and holds the right.
bool hasRight(const Services& services, Right right);

/// The logged-in operator, read once where many rights are asked at once, as for the entries of a menu.
std::optional<Operator> loggedInOperator(const Services& services);

/// Whether the operator, as `loggedInOperator` read them, is active and holds the right.
bool holdsRight(const std::optional<Operator>& person, Right right);

/// Throws a `Failure` unless the logged-in operator holds the right. An operation that only an entitled operator may
/// run calls it first inside its transaction, whatever key led there. A supervisor's approval of this right stands in
/// for it: it is spent by the commit, and the action's first audit row written before the commit names the approver;
/// no row after it does.
void requireRight(const Services& services, Right right);

/// Whether a supervisor's approval of this right waits to be used.
bool hasApproval(const Services& services, Right right);

/// Lets a waiting approval go, as when the action it was given for is given up.
void dropApproval(const Services& services);
/// Lets a waiting approval of this right go, and leaves one of another right alone: what a screen that the right
/// opened calls when it is left.
void dropApproval(const Services& services, Right right);

/// Whether the logged-in operator is the administrator and active: the administrator may always open the office.
bool isActiveAdministrator(const Services& services);

/// Whether the order screen offers the office to the logged-in operator ("Office" and "Kassen-Office").
bool mayOpenOffice(const Services& services);
/// Throws a `Failure` unless the logged-in operator may work in the office now, whatever screen led there.
void requireOffice(const Services& services);

/// Whether the password is that of an active operator who holds the right. A training operator's counts in training
/// only.
bool CheckUserRightByPass(const Services& services, const QString& password, Right right);

/// Seconds before the login or a rights prompt takes the next password; 0 when it takes it now.
int secondsBeforeNextTry(const Services& services);

/// Throws a `Failure` that says how long to wait while a wrong password holds the next try up.
void refuseWhileWaiting(const Services& services);

/// A wrong password at one of this register's keypads: it counts towards the wait (see `GuessBrake`), and the count
/// is kept in the database, so that a restart gives no fresh tries.
void countWrongPassword(const Services& services);

/// A right one: the count starts again.
void countRightPassword(const Services& services);

/// Takes the count kept for this register up again, with the wait it left; at the start.
void restorePasswordWait(const Services& services);

/// The supervisor's override: on the right password, leave for the next one action that needs the right. A wrong one
/// makes the register's next try wait (see `GuessBrake`) and writes an audit row.
bool approveByPass(const Services& services, const QString& password, Right right);

enum class NameForm { Login, UserName };

/// "" when there is no such operator. Reduce an operator code with StripKassenPrefix first.
QString GetPersonalName(Database& db, Id personalId, NameForm form);

/// The logged-in operator's login.
QString GetPersonalLogin(const Services& services);

} // namespace morvel
