#include "backoffice/settings/register_role.h"

#include "backoffice/settings/register_number.h"
#include "core/amounts.h"
#include "core/db/database.h"
#include "core/db/transaction.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {

QString numberOfRole(RegisterRole role, const QString& typed)
{
    return role == RegisterRole::Single ? QString("1") : typed;
}

void saveRegisterRole(const Services& services, const RegisterRoleInput& input)
{
    requireRight(services, Right::Settings);
    const bool single = input.role == RegisterRole::Single;
    const QString number = numberOfRole(input.role, input.number);
    Transaction transaction(services.db);
    moveRegisterNumberClaim(services, number);
    services.settings.SetINIValues({
        {setting::KassenStatus, QString::number(int(input.role))},
        {setting::KassenID, number},
        {setting::HauptKasseID, single ? QString("1") : input.mainRegister},
        {setting::TerminalIP, single ? QString("127.0.0.1") : input.terminalIp},
        {setting::TerminalPort, single ? QString("1035") : input.terminalPort},
        {setting::DBNetzwerk, single && input.networkDatabase ? "1" : "0"},
    });
    transaction.commit();
    applyRegisterNumber(services, number);
}

std::vector<Terminal> numberedTerminals(Database& db)
{
    std::vector<Terminal> numbered;
    for (Terminal& terminal : allTerminals(db))
        if (terminal.number >= 1)
            numbered.push_back(std::move(terminal));
    return numbered;
}

std::optional<TerminalRefusal> saveNumberedTerminal(Database& db, Id id, const QString& number, const QString& name)
{
    const std::optional<qint64> value = parseInteger(number.trimmed());
    if (!value || *value < 1)
        return TerminalRefusal::NotANumber;
    Transaction transaction(db);
    if (db.exists("SELECT TID FROM TBL_TERMINALE WHERE T_NR = ? AND TID <> ?", {*value, id}))
        return TerminalRefusal::NumberTaken;
    const Fields fields = {{"T_NR", *value}, {"t_name", name.trimmed().isEmpty() ? QString() : name}};
    if (id == 0)
        db.insert("TBL_TERMINALE", fields);
    else
        db.update("TBL_TERMINALE", fields, "TID = ?", {id});
    transaction.commit();
    return std::nullopt;
}

void deleteTerminalRow(Database& db, Id id)
{
    db.execute("DELETE FROM TBL_TERMINALE WHERE TID = ?", {id});
}

} // namespace morvel
