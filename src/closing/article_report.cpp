#include "closing/article_report.h"

#include "core/db/database.h"

namespace morvel {

std::vector<ArticleLines> articleLinesOf(Database& db, const BillSelection& selection)
{
    const BillCondition selected = conditionFor(selection);
    std::vector<ArticleLines> articles;
    db.forEach(QString("SELECT a.ID, a.PLU, a.ProdName, a.Price, v.Storno FROM tbl_vwaren v "
                       "JOIN tbl_bestellungen b ON b.ID = v.BonNr JOIN tbl_artikel a ON ") +
                   catalogueRowOfLine + " WHERE " + selected.sql + " AND " + notCancellationLine +
                   " ORDER BY a.CatID, a.PLU, a.ID",
               selected.values, [&](const Row& row) {
                   const Id id = row["ID"].integer();
                   if (articles.empty() || articles.back().id != id)
                       articles.push_back({.id = id,
                                           .plu = row["PLU"].text(),
                                           .name = row["ProdName"].text(),
                                           .price = row["Price"].number()});
                   ++(row["Storno"].flag() ? articles.back().voided : articles.back().sold);
               });
    return articles;
}

} // namespace morvel
