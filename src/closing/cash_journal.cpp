#include "closing/cash_journal.h"

#include "core/db/database.h"
#include "core/db/dialect.h"

#include <QTimeZone>

#include <limits>

namespace morvel {
namespace {

QString orderColumn(JournalOrder order)
{
    switch (order) {
    case JournalOrder::Date: return "v.Date";
    case JournalOrder::Plu: return "v.PLU";
    case JournalOrder::Article: return "v.ProdName";
    case JournalOrder::Price: return "v.ProdPrice";
    case JournalOrder::Quantity: return "v.ProdVol";
    case JournalOrder::Rate: return "v.ProdTax";
    case JournalOrder::Operator: return "p.Login";
    case JournalOrder::Receipt: return "b.Rechnungsnr";
    case JournalOrder::Method: return "b.Cashmode";
    case JournalOrder::Total: return "ROUND(CAST(v.ProdVol * v.ProdPrice AS NUMERIC), 2)";
    }
    return "v.Date";
}

/// The stored wall-clock time as it stands. Its date and time are read apart, as a year of lines would otherwise
/// convert each one into the local time zone and back, which costs more than reading the rest of the line.
QDateTime wallClockTime(const Value& stored)
{
    const QString text = stored.text();
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(text.mid(11, 8), Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return stored.dateTime();
    static const QTimeZone asStored = QTimeZone::utc();
    return QDateTime(date, time, asStored);
}

const char* const journalJoin = " FROM tbl_bestellungen b JOIN tbl_vwaren v ON v.BonNr = b.ID "
                                "JOIN tbl_personal p ON p.PersonalID = b.PersonalID WHERE ";

} // namespace

std::vector<JournalLine> cashJournalLines(Database& db, const BillSelection& selection, JournalOrder order)
{
    return cashJournalLines(db, selection, JournalPage{.order = order});
}

void forEachJournalLine(Database& db, const BillSelection& selection, const JournalPage& page,
                        const std::function<void(const JournalLine&)>& use)
{
    const BillCondition selected = conditionFor(selection);
    const QString direction = page.descending ? " DESC" : "";
    Values values = selected.values;
    QString range;
    if (page.count >= 0 || page.offset > 0) {
        // Both engines take LIMIT before OFFSET; -1 is no limit only on SQLite, so the count of all is a huge one.
        range = " LIMIT ? OFFSET ?";
        values.push_back(qint64(page.count >= 0 ? page.count : std::numeric_limits<qint32>::max()));
        values.push_back(qint64(page.offset));
    }
    // Where the bills hold most of all lines, a page of the first by date is found sooner along the lines' index of
    // dates than by sorting them all; where they hold fewer, that walk would pass the many before them. SQLite takes
    // the walk from half of all lines on, sent along the index by the order of the join. A server sorts a period's
    // lines sooner than SQLite, sooner than the walk up to two thirds of all; it guesses the selected lines spread
    // evenly and would walk for any period, so that below that share an order that the index does not hold keeps it
    // off the index.
    const bool sqlite = db.dialect().ordersCrossJoins();
    const bool pageByDate = page.order == JournalOrder::Date && page.count >= 0 && page.selectedLines >= 0;
    const bool weighed = pageByDate && !(sqlite && page.descending);
    const qint64 allLines = weighed ? db.value("SELECT MAX(ID) FROM tbl_vwaren").integer() : 0;
    const bool mostLines = weighed && (sqlite ? 2 : 3) * qint64(page.selectedLines) >= (sqlite ? 1 : 2) * allLines;
    const bool alongDates = sqlite && mostLines && !page.descending;
    const bool sortedApart = !sqlite && pageByDate && !mostLines;
    const QString join = alongDates ? " FROM tbl_vwaren v CROSS JOIN tbl_bestellungen b ON v.BonNr = b.ID "
                                      "JOIN tbl_personal p ON p.PersonalID = b.PersonalID WHERE "
                                    : journalJoin;
    // All the lines of a long journal would otherwise be held whole by a server's driver.
    const auto read = [&db, whole = page.count < 0](const QString& sql, const Values& bound, const RowHandler& take) {
        if (whole)
            db.forEachOfMany(sql, bound, take);
        else
            db.forEach(sql, bound, take);
    };
    const QString order = " ORDER BY " + orderColumn(page.order) + direction + ", v.ID";
    // A server sorts or walks only the keys of the lines of the period for the page, then reads those lines whole.
    const QString lines = !sqlite && pageByDate
                              ? journalJoin + QString("v.ID IN (SELECT v.ID") + journalJoin + selected.sql +
                                    " ORDER BY " + orderColumn(page.order) + (sortedApart ? " || ''" : "") + direction +
                                    ", v.ID" + range + ")" + order
                              : join + selected.sql + order + range;
    read("SELECT v.ID, v.Date, v.PLU, v.ProdName, v.ProdPrice, v.ProdVol, v.ProdTax, p.Login, "
         "b.Rechnungsnr, b.Cashmode" +
             lines,
         values, [&](const Row& row) {
             use(JournalLine{.id = row.at(0).integer(),
                             .time = wallClockTime(row.at(1)),
                             .plu = row.at(2).text(),
                             .name = row.at(3).text(),
                             .price = row.at(4).number(),
                             .quantity = row.at(5).number(),
                             .rate = row.at(6).number(),
                             .login = row.at(7).text(),
                             .receiptNumber = row.at(8).text(),
                             .method = row.at(9).text()});
         });
}

std::vector<JournalLine> cashJournalLines(Database& db, const BillSelection& selection, const JournalPage& page)
{
    std::vector<JournalLine> lines;
    forEachJournalLine(db, selection, page, [&](const JournalLine& line) { lines.push_back(line); });
    return lines;
}

Bucket journalTotal(const std::vector<JournalLine>& lines)
{
    Bucket total;
    for (const JournalLine& line : lines)
        total.add(Bucket::ofLine(line.quantity, line.price, line.rate));
    return total;
}

Bucket journalTotal(Database& db, const BillSelection& selection)
{
    const BillCondition selected = conditionFor(selection);
    Bucket total;
    // Lines alike add alike, so a server sums them in the statement. SQLite would sort a year of lines to group them;
    // its own sums count the lines alike as they come and add each one's amounts, made as a bill's line makes them,
    // in millionths. A server plans the sums of a day and of a year apart. A line has one bill and a bill one
    // operator, so the server tests each bill of the period for its operator once, not each line again, and takes the
    // lines of the bills that pass.
    if (db.dialect().sumsGroups()) {
        const PlansForValues forThePeriod(db);
        db.forEach("SELECT v.ProdVol, v.ProdPrice, v.ProdTax, COUNT(*) AS Lines FROM tbl_vwaren v WHERE v.BonNr IN "
                   "(SELECT b.ID FROM tbl_bestellungen b JOIN tbl_personal p ON p.PersonalID = b.PersonalID WHERE " +
                       selected.sql + ") GROUP BY v.ProdVol, v.ProdPrice, v.ProdTax",
                   selected.values, [&](const Row& row) {
                       total.add(
                           Bucket::ofLine(row["ProdVol"].number(), row["ProdPrice"].number(), row["ProdTax"].number())
                               .times(int(row["Lines"].integer())));
                   });
        return total;
    }
    const QString said =
        db.value("SELECT line_sums(v.ProdVol, v.ProdPrice, v.ProdTax)" + QString(journalJoin) + selected.sql,
                 selected.values)
            .text();
    const QList<QStringView> sums = QStringView(said).split(u' ');
    if (sums.size() == 3) { // else there are none
        total.gross = Sum::ofMillionths(sums[0].toLongLong());
        total.vat = Sum::ofMillionths(sums[1].toLongLong());
        total.lines = sums[2].toInt();
    }
    return total;
}

} // namespace morvel
