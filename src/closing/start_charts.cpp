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
    const auto add = [&days](qint64 offset, const Row& line, qint64 count) {
        if (offset < 0 || offset > 4)
            return;
        DayTaking& day = days[std::size_t(offset)];
        const Sum gross = Bucket::ofLine(line.at(2).number(), line.at(3).number(), 0).gross.times(count);
        day.total += gross;
        const qint64 mode = line.at(1).integer();
        if (mode == 1)
            day.food += gross;
        else if (mode == 2)
            day.drinks += gross;
    };
    const QString counted = QString(" FROM tbl_vwaren v JOIN tbl_bestellungen b ON b.ID = v.BonNr WHERE v.Date >= ? "
                                    "AND COALESCE(v.Storno, 0) = 0 AND COALESCE(v.PLU, '') NOT IN ('', 'ART', 'KRT', "
                                    "'ZWRT', 'STO', 'STR') AND ") +
                            notCancellationLine;
    const Value first(days.front().day.startOfDay());
    if (LinesOneByOne::held()) {
        db.forEach("SELECT v.Date, v.Mode, v.ProdVol, v.ProdPrice" + counted, {first},
                   [&](const Row& line) { add(days.front().day.daysTo(line.at(0).dateTime().date()), line, 1); });
        return days;
    }
    // A line's day is the last whose start it has reached, which the statement tells by comparing, so that no line's
    // moment has to be read; lines alike of a day are summed as one, as their gross is the same.
    QString day = "CASE";
    Values values;
    for (int i = 1; i <= 5; ++i) {
        day += QString(" WHEN v.Date < ? THEN %1").arg(i - 1);
        values.emplace_back(today.addDays(i - 4).startOfDay());
    }
    day += " ELSE 5 END";
    values.push_back(first);
    db.forEach("SELECT " + day + " AS Day, v.Mode, v.ProdVol, v.ProdPrice, COUNT(*) AS Lines" + counted +
                   " GROUP BY Day, v.Mode, v.ProdVol, v.ProdPrice",
               values, [&](const Row& lines) { add(lines.at(0).integer(), lines, lines.at(4).integer()); });
    return days;
}

} // namespace morvel
