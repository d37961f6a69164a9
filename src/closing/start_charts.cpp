#include "closing/start_charts.h"

#include "closing/revenue/bucket.h"
#include "closing/revenue/selection.h"
#include "core/db/database.h"

namespace morvel {

std::vector<OperatorTaking> operatorTakings(Database& db)
{
    std::vector<OperatorTaking> takings = db.list(
        "SELECT PersonalID, Login FROM tbl_personal WHERE aktiv = 1 ORDER BY PersonalID", {},
        [](const Row& row) { return OperatorTaking{.personalId = row.at(0).integer(), .login = row.at(1).text()}; });
    if (takings.empty())
        return takings;
    const BillCondition open = conditionFor(BillSelection::openPeriod());
    db.forEach("SELECT b.PersonalID, b.Summe FROM tbl_bestellungen b WHERE " + open.sql +
                   " AND COALESCE(b.Eingabe, 0) = 0 AND COALESCE(b.Ausgabe, 0) = 0 AND COALESCE(b.Artikel, '') <> "
                   "'Storno'",
               open.values, [&](const Row& bill) {
                   const Id personalId = bill.at(0).integer();
                   for (OperatorTaking& taking : takings)
                       if (taking.personalId == personalId && !bill.at(1).isNull())
                           taking.revenue += Sum(bill.at(1).number());
               });
    return takings;
}

std::array<DayTaking, 5> lastFiveDays(Database& db, QDate today)
{
    std::array<DayTaking, 5> days;
    for (int i = 0; i < 5; ++i)
        days[std::size_t(i)].day = today.addDays(i - 4);
    db.forEach(QString("SELECT v.Date, v.Mode, v.ProdVol, v.ProdPrice FROM tbl_vwaren v JOIN tbl_bestellungen b ON "
                       "b.ID = v.BonNr WHERE v.Date >= ? AND COALESCE(v.Storno, 0) = 0 AND COALESCE(v.PLU, '') NOT "
                       "IN ('', 'ART', 'KRT', 'ZWRT', 'STO', 'STR') AND ") +
                   notCancellationLine,
               {days.front().day.startOfDay()}, [&](const Row& line) {
                   const qint64 offset = days.front().day.daysTo(line.at(0).dateTime().date());
                   if (offset < 0 || offset > 4)
                       return;
                   DayTaking& day = days[std::size_t(offset)];
                   const Sum gross = Bucket::ofLine(line.at(2).number(), line.at(3).number(), 0).gross;
                   day.total += gross;
                   const qint64 mode = line.at(1).integer();
                   if (mode == 1)
                       day.food += gross;
                   else if (mode == 2)
                       day.drinks += gross;
               });
    return days;
}

} // namespace morvel
