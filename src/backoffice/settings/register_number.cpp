#include "backoffice/settings/register_number.h"

#include "core/db/config_table.h"
#include "core/db/transaction.h"
#include "core/program_folder.h"
#include "core/records/open_tables.h"
#include "core/records/operator_code.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {
namespace {

constexpr int highestNumber = 99999;

} // namespace

std::optional<QString> plainRegisterNumber(const QString& typed)
{
    const QString text = typed.trimmed();
    bool whole = !text.isEmpty();
    for (const QChar digit : text)
        whole = whole && digit.isDigit() && digit.unicode() < 128;
    const qint64 number = whole && text.size() <= 9 ? text.toLongLong() : 0;
    if (number < 1 || number > highestNumber)
        return std::nullopt;
    return QString::number(number);
}

QString registerNumberHolder(Database& db, const QString& number)
{
    return configValue(db, registerNumberRow(number).constData());
}

bool heldByAnotherRegister(const Services& services, const QString& number)
{
    const QString holder = registerNumberHolder(services.db, number);
    return !holder.isEmpty() && holder != installationId(services.folder);
}

bool claimRegisterNumber(const Services& services)
{
    const QString number = services.session.strKassenID;
    if (heldByAnotherRegister(services, number))
        return false;
    if (registerNumberHolder(services.db, number).isEmpty()) {
        Transaction transaction(services.db);
        if (registerNumberHolder(services.db, number).isEmpty()) // another register may have been quicker
            setConfigValue(services.db, registerNumberRow(number).constData(), installationId(services.folder));
        transaction.commit();
    }
    return !heldByAnotherRegister(services, number);
}

QString numberInUseWarning(const QString& number)
{
    return QString("Die Kassennummer %1 wird schon von einer anderen Kasse dieser Datenbank verwendet.").arg(number);
}

RegisterNumberCheck checkRegisterNumber(const Services& services, const QString& typed)
{
    RegisterNumberCheck check;
    const std::optional<QString> number = plainRegisterNumber(typed);
    if (!number) {
        check.refusal = RegisterNumberRefusal::NotANumber;
        return check;
    }
    check.number = *number;
    if (*number == services.session.strKassenID)
        return check;
    check.openOrders = CountOpenTische(services);
    if (check.openOrders > 0)
        check.refusal = RegisterNumberRefusal::OpenOrders;
    else if (heldByAnotherRegister(services, *number))
        check.refusal = RegisterNumberRefusal::HeldElsewhere;
    return check;
}

QString refusalText(const RegisterNumberCheck& check)
{
    switch (check.refusal.value_or(RegisterNumberRefusal::NotANumber)) {
    case RegisterNumberRefusal::NotANumber: return "Die Kassennummer muss eine ganze Zahl von 1 bis 99999 sein.";
    case RegisterNumberRefusal::OpenOrders:
        return QString("Die Kassennummer kann nicht geändert werden, solange an dieser Kasse noch %1 "
                       "Bestellung(en) offen sind.\n\nBitte schließen Sie zuerst alle offenen Bestellungen ab.")
            .arg(check.openOrders);
    case RegisterNumberRefusal::HeldElsewhere:
        return numberInUseWarning(check.number) +
               "\n\nIst diese Kasse außer Betrieb? Nur dann übernimmt diese Kasse die Nummer.";
    }
    return {};
}

void moveRegisterNumberClaim(const Services& services, const QString& number)
{
    const QString self = installationId(services.folder);
    services.db.execute("DELETE FROM tbl_config WHERE Setting LIKE 'Kassennummer %' AND Value = ? AND Setting <> ?",
                        {self, QString::fromUtf8(registerNumberRow(number))});
    setConfigValue(services.db, registerNumberRow(number).constData(), self);
}

void applyRegisterNumber(const Services& services, const QString& number)
{
    Session& session = services.session;
    const Id personalId = currentPersonalId(session);
    session.strKassenID = number;
    if (personalId != 0)
        session.strPersonalID = QString::number(operatorCode(number, personalId));
    session.intKassenStatus = static_cast<RegisterRole>(services.settings.number(setting::KassenStatus));
    CopySettingsToConfigTable(services);
}

} // namespace morvel
