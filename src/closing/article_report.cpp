#include "closing/article_report.h"

#include "closing/revenue/bucket.h"
#include "closing/revenue/cells_alike.h"
#include "closing/revenue/sum.h"
#include "core/db/database.h"
#include "core/db/dialect.h"

#include <unordered_map>

namespace morvel {

std::vector<ArticleLines> articleLinesOf(Database& db, const BillSelection& selection)
{
    const PlansForValues forThePeriod(db);
    // The quantities are summed by PLU over the lines, then given to the catalogue's first row of each PLU. Where
    // the engine sums groups fast the statement sums them; SQLite hands the lines out faster than it sorts them for a
    // GROUP BY, so there the program sums them as they come, in millionths, as the other reports count quantities,
    // unless the lines are to be summed as the statement sums them, which is what the program's sums are checked
    // against.
    const BillCondition selected = conditionFor(selection);
    const QString lines = QString(" FROM tbl_vwaren v JOIN tbl_bestellungen b ON b.ID = v.BonNr WHERE ") +
                          selected.sql + " AND " + notCancellationLine + " AND v.PLU IS NOT NULL";
    std::unordered_map<QString, std::pair<double, double>> byPlu;
    if (db.dialect().sumsGroups() || LinesOneByOne::held()) {
        db.forEach(
            "SELECT v.PLU, "
            "SUM(CASE WHEN COALESCE(v.Storno, 0) = 0 THEN COALESCE(v.ProdVol, 0) ELSE 0 END) AS Sold, "
            "SUM(CASE WHEN COALESCE(v.Storno, 0) = 0 THEN 0 ELSE COALESCE(v.ProdVol, 0) END) AS Voided" +
                lines + " GROUP BY v.PLU",
            selected.values, [&](const Row& row) {
                byPlu[row["PLU"].text()] = {Sum(row["Sold"].number()).value(), Sum(row["Voided"].number()).value()};
            });
    } else {
        // The cells are read as they are, each PLU told by its number; cells of other bytes that read as the same PLU
        // count as one.
        TextNumbers pluNumbers;
        std::vector<std::pair<Sum, Sum>> sums;
        db.forEachCells("SELECT v.PLU, v.ProdVol, v.Storno" + lines, selected.values, [&](const Cells& line) {
            const auto number = static_cast<std::size_t>(pluNumbers.numberOf(line, 0));
            if (number == sums.size())
                sums.emplace_back();
            auto& [sold, voided] = sums[number];
            (line.integer(2) != 0 ? voided : sold) += Sum(line.number(1));
        });
        std::unordered_map<QString, std::pair<Sum, Sum>> byText;
        for (std::size_t number = 0; number < sums.size(); ++number) {
            auto& [sold, voided] = byText[pluNumbers.text(static_cast<int>(number))];
            sold += sums[number].first;
            voided += sums[number].second;
        }
        for (const auto& [plu, sum] : byText)
            byPlu[plu] = {sum.first.value(), sum.second.value()};
    }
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
