#include "closing/void_report.h"

#include "core/db/database.h"
#include "core/db/dialect.h"

namespace morvel {

std::vector<VoidedLine> voidedLines(Database& db, const BillSelection& selection, std::optional<Id> reason)
{
    const PlansForValues forThePeriod(db);
    const BillCondition selected = conditionFor(selection);
    Values values = selected.values;
    // The bills of the period come first and their lines after them, sorted: SQLite would otherwise rather walk all
    // lines along their index of dates, which gives their order and holds their void reason.
    const bool crossJoin = db.dialect().ordersCrossJoins();
    QString sql = QString("SELECT v.ID, v.BonNr, v.Date, g.Bezeichnung, v.ProdName, v.ProdPrice, v.ProdVol, v.ProdTax, "
                          "p.Login, b.Rechnungsnr, b.Cashmode, b.Eingabe, b.Ausgabe, b.KundenText "
                          "FROM tbl_bestellungen b %1 tbl_vwaren v ON v.BonNr = b.ID "
                          "JOIN tbl_personal p ON p.PersonalID = b.PersonalID "
                          "LEFT JOIN TBL_STORNOGROUND g ON g.ID = v.StornoID WHERE ")
                      .arg(crossJoin ? "CROSS JOIN" : "JOIN") +
                  selected.sql + " AND COALESCE(v.StornoID, 0) <> 0";
    if (reason) {
        sql += " AND v.StornoID = ?";
        values.emplace_back(*reason);
    }
    return db.list(sql + " ORDER BY v.Date DESC, v.ID DESC", values, [](const Row& row) {
        const bool deposit = row["Eingabe"].flag();
        const bool withdrawal = row["Ausgabe"].flag();
        QString article = row["ProdName"].text();
        if (deposit || withdrawal)
            article += ": " + row["KundenText"].text();
        return VoidedLine{.id = row["ID"].integer(),
                          .billId = row["BonNr"].integer(),
                          .time = row["Date"].dateTime(),
                          .reason = row["Bezeichnung"].text(),
                          .article = article,
                          .price = row["ProdPrice"].number(),
                          .quantity = row["ProdVol"].number(),
                          .rate = row["ProdTax"].number(),
                          .login = row["Login"].text(),
                          .receiptNumber = row["Rechnungsnr"].text(),
                          .method = row["Cashmode"].text(),
                          .billKind = deposit      ? 1
                                      : withdrawal ? 2
                                                   : 0};
    });
}

Bucket voidTotal(const std::vector<VoidedLine>& lines)
{
    Bucket total;
    for (const VoidedLine& line : lines)
        total.add(Bucket::ofLine(line.quantity, line.price, line.rate, 2));
    return total;
}

} // namespace morvel
