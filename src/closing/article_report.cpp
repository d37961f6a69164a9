#include "closing/article_report.h"

#include "closing/revenue/sum.h"
#include "core/db/database.h"

#include <unordered_map>

namespace morvel {

std::vector<ArticleLines> articleLinesOf(Database& db, const BillSelection& selection)
{
    // The quantities are summed by PLU over the lines, then given to the catalogue's first row of each PLU.
    const BillCondition selected = conditionFor(selection);
    std::unordered_map<QString, std::pair<double, double>> byPlu;
    db.forEach(QString("SELECT v.PLU, "
                       "SUM(CASE WHEN COALESCE(v.Storno, 0) = 0 THEN COALESCE(v.ProdVol, 0) ELSE 0 END) AS Sold, "
                       "SUM(CASE WHEN COALESCE(v.Storno, 0) = 0 THEN 0 ELSE COALESCE(v.ProdVol, 0) END) AS Voided "
                       "FROM tbl_vwaren v JOIN tbl_bestellungen b ON b.ID = v.BonNr WHERE ") +
                   selected.sql + " AND " + notCancellationLine + " AND v.PLU IS NOT NULL GROUP BY v.PLU",
               selected.values, [&](const Row& row) {
                   // In millionths, as the other reports count quantities.
                   byPlu[row["PLU"].text()] = {Sum(row["Sold"].number()).value(), Sum(row["Voided"].number()).value()};
               });
    std::vector<ArticleLines> articles;
    if (byPlu.empty())
        return articles;
    db.forEach(QString("SELECT a.ID, a.PLU, a.ProdName, a.Price FROM tbl_artikel a WHERE ") +
                   QString(catalogueRowOfLine).replace("v.PLU", "a.PLU") + " ORDER BY a.CatID, a.PLU, a.ID",
               {}, [&](const Row& row) {
                   const auto sums = byPlu.find(row["PLU"].text());
                   if (sums == byPlu.end())
                       return;
                   articles.push_back({.id = row["ID"].integer(),
                                       .plu = row["PLU"].text(),
                                       .name = row["ProdName"].text(),
                                       .price = row["Price"].number(),
                                       .sold = sums->second.first,
                                       .voided = sums->second.second});
               });
    return articles;
}

} // namespace morvel
