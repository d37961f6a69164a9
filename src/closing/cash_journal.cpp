#include "closing/cash_journal.h"

#include "core/db/database.h"

#include <QTimeZone>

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

} // namespace

std::vector<JournalLine> cashJournalLines(Database& db, const BillSelection& selection, JournalOrder order)
{
    const BillCondition selected = conditionFor(selection);
    return db.list("SELECT v.ID, v.Date, v.PLU, v.ProdName, v.ProdPrice, v.ProdVol, v.ProdTax, p.Login, "
                   "b.Rechnungsnr, b.Cashmode FROM tbl_bestellungen b JOIN tbl_vwaren v ON v.BonNr = b.ID "
                   "JOIN tbl_personal p ON p.PersonalID = b.PersonalID WHERE " +
                       selected.sql + " ORDER BY " + orderColumn(order) + ", v.ID",
                   selected.values, [](const Row& row) {
                       return JournalLine{.id = row["ID"].integer(),
                                          .time = wallClockTime(row["Date"]),
                                          .plu = row["PLU"].text(),
                                          .name = row["ProdName"].text(),
                                          .price = row["ProdPrice"].number(),
                                          .quantity = row["ProdVol"].number(),
                                          .rate = row["ProdTax"].number(),
                                          .login = row["Login"].text(),
                                          .receiptNumber = row["Rechnungsnr"].text(),
                                          .method = row["Cashmode"].text()};
                   });
}

Bucket journalTotal(const std::vector<JournalLine>& lines)
{
    Bucket total;
    for (const JournalLine& line : lines)
        total.add(Bucket::ofLine(line.quantity, line.price, line.rate));
    return total;
}

} // namespace morvel
