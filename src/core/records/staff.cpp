#include "core/records/staff.h"

#include "core/db/config_table.h"
#include "core/db/connection.h"
#include "core/failure.h"
#include "core/logging.h"
#include "core/password.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <algorithm>
#include <utility>

namespace morvel {

namespace {

/// What the settings hold while the administrator has no password: the folder knows that there is none to ask.
constexpr const char* noAdministratorPassword = "keins";

constexpr std::pair<Right, const char*> rightColumns[] = {
    {Right::CancelBill, "UserSetting1"},  {Right::DayClosing, "UserSetting2"},
    {Right::HappyHour, "UserSetting3"},   {Right::Articles, "UserSetting4"},
    {Right::Settings, "UserSetting5"},    {Right::CashInOut, "UserSetting6"},
    {Right::Office, "UserSetting7"},      {Right::Customers, "UserSetting8"},
    {Right::Vouchers, "UserSetting9"},    {Right::ServeAllTables, "tischFree"},
    {Right::VoidAtOnce, "UserSetting10"}, {Right::VoidAfterSaldo, "UserSetting11"},
    {Right::MoveItems, "UserSetting12"},  {Right::ViewAllTables, "tischFreeView"},
};

Operator readOperator(const Row& row)
{
    Operator person{.id = row["PersonalID"].integer(),
                    .login = row["Login"].text(),
                    .name = row["UserName"].text(),
                    .tableColor = readColor(row["TischColor"]),
                    .startsInOffice = row["Status"].flag(),
                    .training = row["TrainingMode"].flag(),
                    .active = row["aktiv"].flag(),
                    .hasPassword = !row["Password"].text().isEmpty()};
    for (const auto& [right, column] : rightColumns)
        if (row[column].flag())
            person.rights.insert(right);
    return person;
}

Fields editableFields(const Services& services, const Operator& person)
{
    Fields fields{{"Login", person.login},
                  {"UserName", person.name},
                  {"TischColor", colorText(person.tableColor)},
                  {"Status", person.startsInOffice},
                  {"aktiv", person.active},
                  {"Checkprotocol", services.cipher.checkValue(person.login, CipherKey::Staff)}};
    for (const auto& [right, column] : rightColumns)
        fields.push_back({column, person.has(right)});
    return fields;
}

/// Whether the row's password is this one; a deleted operator's is looked at only when it is still in clear. One
/// stored in clear is hashed on the way, and one in an older form when it matches.
bool passwordOfRow(const Services& services, const Row& row, const QString& password)
{
    const QString stored = row["Password"].text();
    if (stored.isEmpty())
        return false;
    const bool inClear = !isPasswordHash(stored);
    if (!inClear && (password.isEmpty() || !row["aktiv"].flag()))
        return false;
    const QByteArray key = services.cipher.passwordKey();
    const bool matches = !password.isEmpty() && (inClear ? stored == password : passwordMatches(password, stored, key));
    if (matches && row["PersonalID"].integer() == administratorId && !isAdministratorPassword(services, password))
        services.settings.SetINIValue(setting::AdminCheck, hashPassword(password, key));
    if (inClear || (matches && !isCurrentHash(stored))) {
        // Another register may have given the operator a new password meanwhile.
        services.db.update("tbl_personal", {{"Password", hashPassword(inClear ? stored : password, key)}},
                           "PersonalID = ? AND Password = ?", {row["PersonalID"], stored});
    }
    return matches;
}

/// Active operators only, and on the live database no training operator.
std::optional<Operator> entitledByPass(const Services& services, const QString& password, Right right)
{
    for (const Operator& person : operatorsWithPassword(services, password))
        if (person.has(right) && (!person.training || services.session.blnTrainingMode))
            return person;
    return std::nullopt;
}

void forgetApproval(Session& session)
{
    session.approval.reset();
    session.strApprovedBy.clear();
}

} // namespace

bool isOneOperatorOperation(const Settings& settings)
{
    return settings.isOn(setting::Operationstatus);
}

bool asksForPassword(const Settings& settings)
{
    return !isOneOperatorOperation(settings) || settings.number(setting::Operationlogin, 1) != 0;
}

std::optional<Operator> findOperator(Database& db, Id personalId)
{
    const Read read = operatorRead(personalId);
    return db.find(read.sql, read.values, readOperator);
}

Read operatorRead(Id personalId)
{
    return {"SELECT * FROM tbl_personal WHERE PersonalID = ?", {personalId}};
}

std::vector<Operator> activeOperators(Database& db)
{
    return db.list("SELECT * FROM tbl_personal WHERE aktiv <> 0 ORDER BY PersonalID", {}, readOperator);
}

std::vector<Operator> allOperators(Database& db)
{
    const Read read = allOperatorsRead();
    return db.list(read.sql, read.values, readOperator);
}

Read allOperatorsRead()
{
    return {"SELECT * FROM tbl_personal ORDER BY PersonalID", {}};
}

std::vector<Operator> operatorsWithPassword(const Services& services, const QString& password)
{
    std::vector<Operator> found;
    for (const Row& row : services.db.rows("SELECT * FROM tbl_personal ORDER BY PersonalID"))
        if (passwordOfRow(services, row, password) && row["aktiv"].flag())
            found.push_back(readOperator(row));
    return found;
}

std::optional<Operator> firstOperatorWithPassword(const Services& services, const QString& password,
                                                  const std::function<bool(const Operator&)>& accepts)
{
    std::optional<Operator> found;
    for (const Row& row : services.db.rows("SELECT * FROM tbl_personal ORDER BY PersonalID")) {
        // Once found, a hash is no longer derived; a password in clear is still hashed on the way.
        if (found && isPasswordHash(row["Password"].text()))
            continue;
        if (passwordOfRow(services, row, password) && row["aktiv"].flag() && !found) {
            const Operator person = readOperator(row);
            if (accepts(person))
                found = person;
        }
    }
    return found;
}

void hashPasswordsInClear(const Services& services)
{
    operatorsWithPassword(services, {});
}

std::optional<Operator> findOperatorByPassword(const Services& services, const QString& password)
{
    const std::vector<Operator> found = operatorsWithPassword(services, password);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void setPassword(const Services& services, Id personalId, const QString& password)
{
    const QString hash = hashPassword(password, services.cipher.passwordKey());
    services.db.update("tbl_personal", {{"Password", hash}}, "PersonalID = ?", {personalId});
    if (personalId == administratorId)
        services.db.afterCommit(
            [&settings = services.settings, hash] { settings.SetINIValue(setting::AdminCheck, hash); });
}

bool hasAdministratorCheck(const Services& services)
{
    return isPasswordHash(services.settings.GetINIValue(setting::AdminCheck));
}

void rememberAdministrator(const Services& services)
{
    const QString stored =
        services.db.value("SELECT Password FROM tbl_personal WHERE PersonalID = ?", {administratorId}).text();
    const QString check = isPasswordHash(stored) ? stored : QString(noAdministratorPassword);
    if (services.settings.GetINIValue(setting::AdminCheck) != check)
        services.settings.SetINIValue(setting::AdminCheck, check);
}

bool forgotAdministrator(const Services& services)
{
    const Settings& settings = services.settings;
    return settings.GetINIValue(setting::AdminCheck).isEmpty() &&
           (!settings.GetINIValue(setting::DBIdentity).isEmpty() || usesOdbc(settings));
}

bool isAdministratorPassword(const Services& services, const QString& password)
{
    return passwordMatches(password, services.settings.GetINIValue(setting::AdminCheck), services.cipher.passwordKey());
}

Id insertOperator(const Services& services, const Operator& person)
{
    Fields fields = editableFields(services, person);
    fields.push_back({"TrainingMode", person.training});
    return services.db.insert("tbl_personal", fields);
}

void updateOperator(const Services& services, const Operator& person)
{
    services.db.update("tbl_personal", editableFields(services, person), "PersonalID = ?", {person.id});
}

bool hasRight(const Services& services, Right right)
{
    return holdsRight(loggedInOperator(services), right);
}

std::optional<Operator> loggedInOperator(const Services& services)
{
    return findOperator(services.db, currentPersonalId(services.session));
}

bool holdsRight(const std::optional<Operator>& person, Right right)
{
    return person && person->active && person->has(right);
}

void requireRight(const Services& services, Right right)
{
    if (hasRight(services, right))
        return;
    Session& session = services.session;
    if (!hasApproval(services, right))
        throw Failure("Dafür fehlt Ihnen die Berechtigung.");
    session.strApprovedBy = session.approval->approver;
    // Spent when the action stands, and named by none of the rows that come after it; a failed one may be tried again.
    services.db.afterCommit([&session] { forgetApproval(session); });
    services.db.afterRollback([&session] { session.strApprovedBy.clear(); });
}

bool hasApproval(const Services& services, Right right)
{
    return services.session.approval && services.session.approval->right == right;
}

void dropApproval(const Services& services)
{
    forgetApproval(services.session);
}

void dropApproval(const Services& services, Right right)
{
    if (hasApproval(services, right))
        dropApproval(services);
}

bool isActiveAdministrator(const Services& services)
{
    if (currentPersonalId(services.session) != administratorId)
        return false;
    const std::optional<Operator> administrator = findOperator(services.db, administratorId);
    return administrator && administrator->active;
}

bool mayOpenOffice(const Services& services)
{
    return isOneOperatorOperation(services.settings) || isActiveAdministrator(services) ||
           hasRight(services, Right::Office);
}

void requireOffice(const Services& services)
{
    if (!isOneOperatorOperation(services.settings) && !isActiveAdministrator(services))
        requireRight(services, Right::Office);
}

bool CheckUserRightByPass(const Services& services, const QString& password, Right right)
{
    return entitledByPass(services, password, right).has_value();
}

int secondsBeforeNextTry(const Services& services)
{
    return services.session.guesses.secondsToWait(services.clock.now());
}

void refuseWhileWaiting(const Services& services)
{
    if (const int wait = secondsBeforeNextTry(services))
        throw Failure(waitBeforeNextTry(wait));
}

namespace {

/// The tbl_config row that keeps the register's wrong passwords in a row: "count;time of the next try".
QByteArray guessesRow(const Services& services)
{
    return ("Fehlversuche Kasse " + services.session.strKassenID).toUtf8();
}

void keepGuesses(const Services& services)
{
    const GuessBrake& guesses = services.session.guesses;
    const QString kept = QString::number(guesses.failures()) + u';' + guesses.nextTryAt().toUTC().toString(Qt::ISODate);
    // In the settings too, so that the tries made while the database is away (a pulled cable) count after a restart.
    services.settings.SetINIValue(setting::WrongPasswords, kept);
    if (!services.db.isOpen())
        return;
    try {
        setConfigValue(services.db, guessesRow(services).constData(), kept);
    } catch (const Failure& failure) {
        // The wait holds all the same until the end of the program.
        qCWarning(dbLog) << "the count of wrong passwords is not kept:" << failure.what();
    }
}

} // namespace

void countWrongPassword(const Services& services)
{
    services.session.guesses.failed(services.clock.now());
    keepGuesses(services);
}

void countRightPassword(const Services& services)
{
    if (services.session.guesses.failures() == 0)
        return;
    services.session.guesses.succeeded();
    keepGuesses(services);
}

void restorePasswordWait(const Services& services)
{
    // The larger count of the two: the settings hold what was tried while the database was away.
    QStringList kept = services.settings.GetINIValue(setting::WrongPasswords).split(u';');
    try {
        if (services.db.isOpen()) {
            const QStringList stored = configValue(services.db, guessesRow(services).constData()).split(u';');
            if (stored[0].toInt() > kept[0].toInt())
                kept = stored;
        }
    } catch (const Failure& failure) {
        qCWarning(dbLog) << "the count of wrong passwords is read from the settings alone:" << failure.what();
    }
    services.session.guesses.restore(kept[0].toInt(), QDateTime::fromString(kept.value(1), Qt::ISODate),
                                     services.clock.now());
}

bool approveByPass(const Services& services, const QString& password, Right right)
{
    refuseWhileWaiting(services);
    const std::optional<Operator> approver = entitledByPass(services, password, right);
    if (!approver) {
        countWrongPassword(services);
        WriteAuswertung(services, QString("Freigabe abgelehnt: falsches Passwort (Recht %1)").arg(int(right)));
        return false;
    }
    countRightPassword(services);
    services.session.approval =
        Approval{right, QString::number(operatorCode(services.session.strKassenID, approver->id))};
    return true;
}

QString GetPersonalName(Database& db, Id personalId, NameForm form)
{
    const Operator person = findOperator(db, personalId).value_or(Operator());
    return form == NameForm::Login ? person.login : person.name;
}

QString GetPersonalLogin(const Services& services)
{
    return GetPersonalName(services.db, currentPersonalId(services.session), NameForm::Login);
}

} // namespace morvel
