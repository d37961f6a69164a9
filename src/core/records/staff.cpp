#include "core/records/staff.h"

#include "core/failure.h"
#include "core/password.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <algorithm>
#include <utility>

namespace morvel {

namespace {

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

/// The row's password hash; one stored in clear is hashed on the way.
QString passwordHashOf(Database& db, const Row& row)
{
    const QString stored = row["Password"].text();
    if (stored.isEmpty() || isPasswordHash(stored))
        return stored;
    const QString hash = hashPassword(stored);
    // Another register may have given the operator a new password meanwhile.
    db.update("tbl_personal", {{"Password", hash}}, "PersonalID = ? AND Password = ?", {row["PersonalID"], stored});
    return hash;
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
    return db.find("SELECT * FROM tbl_personal WHERE PersonalID = ?", {personalId}, readOperator);
}

std::vector<Operator> activeOperators(Database& db)
{
    return db.list("SELECT * FROM tbl_personal WHERE aktiv <> 0 ORDER BY PersonalID", {}, readOperator);
}

std::vector<Operator> allOperators(Database& db)
{
    return db.list("SELECT * FROM tbl_personal ORDER BY PersonalID", {}, readOperator);
}

std::vector<Operator> operatorsWithPassword(Database& db, const QString& password)
{
    std::vector<Operator> found;
    for (const Row& row : db.rows("SELECT * FROM tbl_personal ORDER BY PersonalID")) {
        const QString hash = passwordHashOf(db, row);
        if (row["aktiv"].flag() && !password.isEmpty() && passwordMatches(password, hash))
            found.push_back(readOperator(row));
    }
    return found;
}

std::optional<Operator> findOperatorByPassword(Database& db, const QString& password)
{
    const std::vector<Operator> found = operatorsWithPassword(db, password);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void setPassword(Database& db, Id personalId, const QString& password)
{
    db.update("tbl_personal", {{"Password", hashPassword(password)}}, "PersonalID = ?", {personalId});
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

bool GetUserSetting(const Services& services, Right right)
{
    const std::optional<Operator> person = findOperator(services.db, currentPersonalId(services.session));
    return person && person->has(right);
}

void requireRight(const Services& services, Right right)
{
    if (!GetUserSetting(services, right))
        throw Failure("Dafür fehlt Ihnen die Berechtigung.");
}

bool mayOpenOffice(const Services& services)
{
    return isOneOperatorOperation(services.settings) || currentPersonalId(services.session) == administratorId ||
           GetUserSetting(services, Right::Office);
}

bool CheckUserRightByPass(const Services& services, const QString& password, Right right)
{
    return std::ranges::any_of(operatorsWithPassword(services.db, password), [&](const Operator& person) {
        return person.has(right) && (!person.training || services.session.blnTrainingMode);
    });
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
