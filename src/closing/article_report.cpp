#include "closing/article_report.h"

#include "closing/revenue/sum.h"
#include "core/db/database.h"

namespace morvel {

std::vector<ArticleLines> articleLinesOf(Database& db, const BillSelection& selection)
{
    const BillCondition selected = conditionFor(selection);
    return db.list(QString("SELECT a.ID, a.PLU, a.ProdName, a.Price, "
                           "SUM(CASE WHEN COALESCE(v.Storno, 0) = 0 THEN COALESCE(v.ProdVol, 0) ELSE 0 END) AS Sold, "
                           "SUM(CASE WHEN COALESCE(v.Storno, 0) = 0 THEN 0 ELSE COALESCE(v.ProdVol, 0) END) AS Voided "
                           "FROM tbl_vwaren v JOIN tbl_bestellungen b ON b.ID = v.BonNr JOIN tbl_artikel a ON ") +
                       catalogueRowOfLine + " WHERE " + selected.sql + " AND " + notCancellationLine +
                       " GROUP BY a.CatID, a.PLU, a.ID, a.ProdName, a.Price ORDER BY a.CatID, a.PLU, a.ID",
                   selected.values, [](const Row& row) {
                       // Summed in millionths, as the other reports count quantities.
                       return ArticleLines{.id = row["ID"].integer(),
                                           .plu = row["PLU"].text(),
                                           .name = row["ProdName"].text(),
                                           .price = row["Price"].number(),
                                           .sold = Sum(row["Sold"].number()).value(),
                                           .voided = Sum(row["Voided"].number()).value()};
                   });
}

} // namespace morvel
