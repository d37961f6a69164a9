#include "closing/sales_statistics.h"

#include "core/db/database.h"

namespace morvel {
namespace {

/// Sold lines that no later receipt took back and no cancellation booked.
QString soldLines(const BillCondition& selected)
{
    return QString(" FROM tbl_vwaren v JOIN tbl_bestellungen b ON b.ID = v.BonNr WHERE ") + selected.sql +
           " AND COALESCE(v.Storno, 0) = 0 AND " + notCancellationLine;
}

} // namespace

std::vector<ArticleSales> salesByArticle(Database& db, const BillSelection& selection)
{
    const BillCondition selected = conditionFor(selection);
    // Only the catalogue's articles make the total, each line joined to one catalogue row.
    Sum total;
    db.forEach(QString("SELECT v.ProdVol, v.ProdPrice") + soldLines(selected) +
                   " AND EXISTS (SELECT 1 FROM tbl_artikel a WHERE a.PLU = v.PLU)",
               selected.values, [&](const Row& row) {
                   total += Bucket::ofLine(row["ProdVol"].number(), row["ProdPrice"].number(), 0).gross;
               });

    std::vector<ArticleSales> articles;
    db.forEach(QString("SELECT v.PLU, v.ProdName, v.ProdVol, v.ProdPrice") + soldLines(selected) +
                   " AND COALESCE(v.PLU, '') NOT IN ('', 'ART', 'KRT', 'ZWRT', 'STO', 'STR', 'PFA', 'PF', 'LG') "
                   "ORDER BY v.PLU, v.ID",
               selected.values, [&](const Row& row) {
                   const QString plu = row["PLU"].text();
                   if (articles.empty() || articles.back().plu != plu)
                       articles.push_back({.plu = plu, .name = row["ProdName"].text()});
                   articles.back().sales.add(Bucket::ofLine(row["ProdVol"].number(), row["ProdPrice"].number(), 0));
               });
    for (ArticleSales& article : articles)
        article.share = total.value() > 0 ? roundTo(article.sales.gross.value() * 100 / total.value(), 3) : 0;
    return articles;
}

std::vector<Bucket> salesOfArticleBySlot(Database& db, const BillSelection& selection, const QString& plu,
                                         SalesSlots by)
{
    const BillCondition selected = conditionFor(selection);
    Values values = selected.values;
    values.emplace_back(plu);
    std::vector<Bucket> slotted(by == SalesSlots::Hours ? 24 : 31);
    db.forEach(QString("SELECT v.Date, v.ProdVol, v.ProdPrice") + soldLines(selected) + " AND v.PLU = ?", values,
               [&](const Row& row) {
                   const QDateTime time = row["Date"].dateTime();
                   if (!time.isValid())
                       return;
                   const int slot = by == SalesSlots::Hours ? time.time().hour() : time.date().day() - 1;
                   slotted.at(slot).add(Bucket::ofLine(row["ProdVol"].number(), row["ProdPrice"].number(), 0));
               });
    return slotted;
}

} // namespace morvel
