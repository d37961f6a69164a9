#include "fiscal/period.h"

#include "core/amounts.h"
#include "core/db/transaction.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/journal/order_journal.h"
#include "fiscal/journal/sealing.h"
#include "fiscal/receipt_numbers.h"

namespace morvel {

namespace {

Closing closingOf(const Services& services, Id period, const UmsatzTotals& totals)
{
    Closing closing;
    static_cast<UmsatzTotals&>(closing) = totals;
    closing.Nr = period;
    closing.DatumVon = GetLastZDate(services);
    closing.DatumBis = services.clock.now();
    closing.PersonalID = currentOperatorCode(services.session);
    closing.PersonalName = GetPersonalName(services.db, currentPersonalId(services.session), NameForm::UserName);
    closing.KassenID = services.session.strKassenID;
    closing.RNummer = lastReceiptNumber(services.db); // the setting knows this register's receipts only
    closing.BNummer = services.settings.GetINIValue(setting::Bonnummer);
    closing.Z_START_ID = GetFirstBonID(services.db, period);
    closing.Z_ENDE_ID = GetLastBonID(services.db, period);
    return closing;
}

void stampTradingRows(Database& db, const Closing& closing, PendingCashCount count)
{
    db.execute("UPDATE tbl_zabLastDate SET LastDate = ?", {closing.DatumBis});
    db.execute("UPDATE tbl_bestellungen SET Zabschlag = ? WHERE Zabschlag = 0", {closing.Nr});
    db.execute("UPDATE TBL_ZAB_OTISCHE SET ZID = ? WHERE ZID = ?", {closing.Nr, PendingZNr});
    if (count == PendingCashCount::TakeOver)
        db.execute("UPDATE TBL_ZPROTOKOLL SET zZNr = ? WHERE zZNr = ?", {closing.Nr, PendingZNr});
}

} // namespace

double GetBarUmsatzSeitZ(Database& db)
{
    Cents sum = 0;
    db.forEach("SELECT l.ProdPrice, l.ProdVol FROM tbl_bestellungen b JOIN tbl_vwaren l ON l.BonNr = b.ID "
               "WHERE b.Zabschlag = 0 AND b.CASHNr = 1 AND l.ProdName IS NOT NULL",
               {}, [&](const Row& line) { sum += toCents(line["ProdPrice"].number() * line["ProdVol"].number()); });
    return fromCents(sum);
}

Cents expectedCash(Database& db)
{
    return toCents(GetLastKassenbestand(db)) + toCents(GetBarUmsatzSeitZ(db));
}

Closing SaveZAbschlag(const Services& services, const UmsatzTotals& totals, PendingCashCount count)
{
    Transaction transaction(services.db);
    const Id period = GetNextZAbschlagNr(services.db);
    endAllOrderJournals(services, period);

    Closing closing = closingOf(services, period, totals);
    closing.ID = insertClosing(services, closing);
    stampTradingRows(services.db, closing, count);
    sealPeriod(services, closing);

    if (services.settings.isOn(setting::CheckSaldoBonnr))
        noteCounterAfterCommit(services, setting::Bonnummer, "0");
    WriteAuswertung(services, "ZAbschlag erstellen " + QString::number(period));
    transaction.commit();
    return closing;
}

} // namespace morvel
