#include "backoffice/settings/cash_correction.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/db/transaction.h"
#include "core/records/staff.h"
#include "core/services.h"

namespace morvel {
namespace {

Id newestClosingRow(Database& db)
{
    return db.value("SELECT MAX(ID) FROM tbl_zabschlag").integer();
}

} // namespace

bool hasCorrectableClosing(Database& db)
{
    return newestClosingRow(db) != 0;
}

CashCorrection correctStartBalance(const Services& services, const QString& shownBalance, const QString& typed)
{
    requireRight(services, Right::Settings);
    const std::optional<double> balance = parseAmount(typed);
    if (!balance)
        return CashCorrection::NotANumber;

    Transaction transaction(services.db);
    const Id newest = newestClosingRow(services.db);
    if (newest == 0)
        return CashCorrection::NoClosing;
    const QString record = "Anfangsbestand aktuell: " + shownBalance + " | neu: " + typed + "|Bediener: (" +
                           services.session.strPersonalID + ") " + GetPersonalLogin(services) +
                           "| Datum: " + formatDateTime(services.clock.now());
    services.db.update("tbl_zabschlag", {{"KB_Korrektur", record}, {"Kassenbestand", fromCents(toCents(*balance))}},
                       "ID = ?", {newest});
    WriteAuswertung(services, "Korrektur Anfangsbestand: aktuell: " + shownBalance + " | neu:" + typed);
    transaction.commit();
    return CashCorrection::Done;
}

} // namespace morvel
