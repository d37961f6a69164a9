#include "fiscal/period.h"

#include "core/amounts.h"
#include "core/db/transaction.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/journal/order_journal.h"
#include "fiscal/journal/sealing.h"
#include "fiscal/receipt_numbers.h"

#include <algorithm>

namespace morvel {

namespace {

/// The smallest or the largest of the stored BON_ID and those given, compared as texts like the database does; "0"
/// when there is none.
QString bonIdBeyond(const std::optional<QString>& stored, const std::vector<QString>& given, bool largest)
{
    std::vector<QString> candidates = given;
    if (stored)
        candidates.push_back(*stored);
    if (candidates.empty())
        return "0";
    const auto [smallest, greatest] = std::ranges::minmax(candidates);
    return largest ? greatest : smallest;
}

Closing closingOf(const Services& services, const OpenPeriod& period, const std::vector<QString>& finalIds,
                  const UmsatzTotals& totals)
{
    Closing closing;
    static_cast<UmsatzTotals&>(closing) = totals;
    closing.Nr = period.number;
    closing.DatumVon = period.start;
    // As the column keeps it, so that the closing in memory is the one stored.
    closing.DatumBis = Value(services.clock.now()).dateTime();
    closing.PersonalID = currentOperatorCode(services.session);
    closing.PersonalName = period.operatorName;
    closing.KassenID = services.session.strKassenID;
    // The setting knows this register's receipts only.
    closing.RNummer = period.lastReceiptNumber ? *period.lastReceiptNumber : lastReceiptNumber(services.db);
    closing.BNummer = services.settings.GetINIValue(setting::Bonnummer);
    closing.Z_START_ID = bonIdBeyond(period.firstBonId, finalIds, false);
    closing.Z_ENDE_ID = bonIdBeyond(period.lastBonId, finalIds, true);
    return closing;
}

void stampTradingRows(Database& db, const Closing& closing, PendingCashCount count)
{
    db.executeLater("UPDATE tbl_zabLastDate SET LastDate = ?", {closing.DatumBis});
    db.executeLater("UPDATE tbl_bestellungen SET Zabschlag = ? WHERE Zabschlag = 0", {closing.Nr});
    db.executeLater("UPDATE TBL_ZAB_OTISCHE SET ZID = ? WHERE ZID = ?", {closing.Nr, PendingZNr});
    if (count == PendingCashCount::TakeOver)
        db.executeLater("UPDATE TBL_ZPROTOKOLL SET zZNr = ? WHERE zZNr = ?", {closing.Nr, PendingZNr});
}

/// The receipt number that lastReceiptNumber finds, when every row of tbl_BonNr holds the same number.
std::optional<QString> onlyReceiptNumber(const Row& facts)
{
    const Value& lowest = facts["lowestReceipt"];
    if (lowest.isNull() || lowest.text() != facts["highestReceipt"].text())
        return std::nullopt;
    const QString number = lowest.text().trimmed();
    bool isNumber = false;
    number.toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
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

OpenPeriod readOpenPeriod(const Services& services)
{
    Database& db = services.db;
    // The heads of open orders get their final BON_ID from the closing, so they count among the first and last ones
    // only under it. Each end is read off the index of the period's ids, those heads passed over.
    const QString keptIds =
        "FROM Bonkopf WHERE Z_NR = (SELECT COALESCE(MAX(Nr), 0) + 1 FROM tbl_zabschlag) AND BON_ID IS NOT NULL "
        "AND CASE WHEN BON_TYP = ? AND BON_ENDE = '' THEN 0 ELSE 1 END = 1 ORDER BY BON_ID";
    const Row facts =
        db.row(QString("SELECT " + lastClosingRead.inside(db.dialect()) +
                       " AS lastNumber, "
                       "(SELECT Kassenbestand FROM tbl_zabschlag WHERE ID = (SELECT MAX(ID) FROM tbl_zabschlag)) AS "
                       "startCash, "
                       "COALESCE((SELECT MAX(DatumBis) FROM tbl_zabschlag), "
                       "(SELECT MIN(Datum) FROM tbl_bestellungen WHERE Zabschlag = 0)) AS periodStart, "
                       "(SELECT MIN(BonNr) FROM tbl_BonNr) AS lowestReceipt, "
                       "(SELECT MAX(BonNr) FROM tbl_BonNr) AS highestReceipt, "
                       "(SELECT BON_ID %1 LIMIT 1) AS firstBonId, (SELECT BON_ID %1 DESC LIMIT 1) AS lastBonId, "
                       "(SELECT UserName FROM tbl_personal WHERE PersonalID = ?) AS operatorName")
                   .arg(keptIds),
               {orderJournalType, orderJournalType, currentPersonalId(services.session)})
            .value();
    OpenPeriod period;
    period.number = facts["lastNumber"].integer() + 1;
    knowOpenPeriod(db, period.number);
    period.start = facts["periodStart"].dateTime();
    if (!period.start.isValid())
        period.start = services.clock.now();
    period.startCash = facts["startCash"].number();
    period.lastReceiptNumber = onlyReceiptNumber(facts);
    period.operatorName = facts["operatorName"].text();
    for (const auto& [column, id] : {std::pair{"firstBonId", &period.firstBonId}, {"lastBonId", &period.lastBonId}})
        if (const Value& found = facts[column]; !found.isNull())
            *id = found.text();
    return period;
}

Closing SaveZAbschlag(Transaction& transaction, const Services& services, const UmsatzTotals& totals,
                      PendingCashCount count)
{
    return SaveZAbschlag(transaction, services, readOpenPeriod(services), totals, count);
}

Closing SaveZAbschlag(Transaction& transaction, const Services& services, const OpenPeriod& period,
                      const UmsatzTotals& totals, PendingCashCount count)
{
    const std::vector<QString> finalIds = endAllOrderJournals(transaction, services, period.number);

    const Closing closing = closingOf(services, period, finalIds, totals);
    insertClosing(services, closing);
    stampTradingRows(services.db, closing, count);
    sealPeriod(transaction, services, closing);

    if (services.settings.isOn(setting::CheckSaldoBonnr))
        noteCounterAfterCommit(services, setting::Bonnummer, "0");
    WriteAuswertung(services, "ZAbschlag erstellen " + QString::number(period.number));
    return closing;
}

} // namespace morvel
