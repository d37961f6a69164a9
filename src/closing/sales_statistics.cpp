#include "closing/sales_statistics.h"

#include "core/db/database.h"
#include "core/db/dialect.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace morvel {
namespace {

/// Sold lines that no later receipt took back and no cancellation booked.
QString soldLines(const BillCondition& selected)
{
    return QString(" FROM tbl_vwaren v JOIN tbl_bestellungen b ON b.ID = v.BonNr WHERE ") + selected.sql +
           " AND COALESCE(v.Storno, 0) = 0 AND " + notCancellationLine;
}

constexpr const char* catalogued = "EXISTS (SELECT 1 FROM tbl_artikel a WHERE a.PLU = v.PLU)";
constexpr const char* listed = "COALESCE(v.PLU, '') NOT IN ('', 'ART', 'KRT', 'ZWRT', 'STO', 'STR', 'PFA', 'PF', 'LG')";

/// Reads the sold lines once, as they come, and sums the catalogue's total and the lines alike of each article
/// listed, unless one has a half unit, whose order counts; then hands the sums to `add` by PLU, as the statement
/// orders them, each with the article's first line. False, and nothing handed, for a half unit.
bool sumLinesAlike(Database& db, const BillCondition& selected, Sum& total, const std::function<void(const Row&)>& add)
{
    struct Article {
        Id firstLine = 0;
        std::map<std::pair<double, double>, qint64> alike; ///< by quantity and unit price
    };
    std::map<QString, Article> articles;
    std::map<std::pair<double, double>, qint64> ofCatalogue;
    bool halfUnit = false;
    db.forEach(
        QString("SELECT v.PLU, v.ProdVol, v.ProdPrice, v.ID, %1 AS Catalogued, %2 AS Listed").arg(catalogued, listed) +
            soldLines(selected) + QString(" AND (%1 OR %2)").arg(catalogued, listed),
        selected.values, [&](const Row& line) {
            const double quantity = line.at(1).number();
            halfUnit = halfUnit || hasHalfUnit(quantity);
            if (halfUnit)
                return;
            const std::pair kind{quantity, line.at(2).number()};
            if (line.at(4).flag())
                ++ofCatalogue[kind];
            if (!line.at(5).flag())
                return;
            Article& article = articles[line.at(0).text()];
            const Id id = line.at(3).integer();
            if (article.alike.empty() || id < article.firstLine)
                article.firstLine = id;
            ++article.alike[kind];
        });
    if (halfUnit)
        return false;
    for (const auto& [line, count] : ofCatalogue)
        total += Bucket::ofLine(line.first, line.second, 0).gross.times(count);
    const auto names =
        std::make_shared<const Row::Names>(Row::Names{"PLU", "ProdVol", "ProdPrice", "Lines", "FirstLine"});
    for (const auto& [plu, article] : articles)
        for (const auto& [line, count] : article.alike)
            add(Row(names,
                    {Value(plu), Value(line.first), Value(line.second), Value(count), Value(article.firstLine)}));
    return true;
}

/// The total and the lines of each article listed, each from a statement of its own: where the engine sums groups
/// fast, lines alike are summed in them; else, or for a half unit, the articles' lines come one by one in their order.
void salesInStatements(Database& db, const BillCondition& selected, bool grouped, Sum& total,
                       const std::function<void(const Row&)>& add)
{
    db.forEach(QString("SELECT v.ProdVol, v.ProdPrice, %1 AS Lines").arg(grouped ? "COUNT(*)" : "1") +
                   soldLines(selected) + " AND " + catalogued + (grouped ? " GROUP BY v.ProdVol, v.ProdPrice" : ""),
               selected.values, [&](const Row& row) {
                   total += Bucket::ofLine(row["ProdVol"].number(), row["ProdPrice"].number(), 0)
                                .gross.times(row["Lines"].integer());
               });

    const QString articleLines = soldLines(selected) + " AND " + listed;
    bool summed = false;
    if (grouped && !LinesOneByOne::held()) {
        const std::vector<Row> groups =
            db.list(QString("SELECT v.PLU, v.ProdVol, v.ProdPrice, COUNT(*) AS Lines, MIN(v.ID) AS FirstLine, "
                            "%1 AS HalfUnits")
                            .arg(halfUnitLines) +
                        articleLines + " GROUP BY v.PLU, v.ProdVol, v.ProdPrice ORDER BY v.PLU, MIN(v.ID)",
                    selected.values, [](const Row& row) { return row; });
        summed = std::ranges::none_of(groups, [](const Row& group) { return group["HalfUnits"].integer() != 0; });
        if (summed)
            std::ranges::for_each(groups, add);
    }
    if (!summed) // line by line, through a server's cursor
        db.forEachOfMany("SELECT v.PLU, v.ProdVol, v.ProdPrice, 1 AS Lines, v.ID AS FirstLine" + articleLines +
                             " ORDER BY v.PLU, v.ID",
                         selected.values, add);
}

} // namespace

std::vector<ArticleSales> salesByArticle(Database& db, const BillSelection& selection)
{
    const BillCondition selected = conditionFor(selection);
    // Only the catalogue's articles make the total, each line joined to one catalogue row. Where the engine sums
    // groups fast, lines alike are summed in the statements.
    const bool grouped = db.dialect().sumsGroups();
    Sum total;
    std::vector<ArticleSales> articles;
    std::vector<Id> firstLines;
    const auto add = [&](const Row& row) {
        const QString plu = row["PLU"].text();
        if (articles.empty() || articles.back().plu != plu) {
            articles.push_back({.plu = plu});
            firstLines.push_back(row["FirstLine"].integer());
        }
        articles.back().sales.add(Bucket::ofLine(row["ProdVol"].number(), row["ProdPrice"].number(), 0)
                                      .times(static_cast<int>(row["Lines"].integer())));
    };
    // On SQLite, which hands lines out faster than it sorts them, the program sums both in one pass.
    const bool summed = !grouped && !LinesOneByOne::held() && sumLinesAlike(db, selected, total, add);
    if (!summed)
        salesInStatements(db, selected, grouped, total, add);
    // Each article is named as its first line, those lines read a page at a time.
    constexpr std::size_t namesPerStatement = 200;
    std::unordered_map<Id, QString> names;
    for (std::size_t first = 0; first < firstLines.size(); first += namesPerStatement) {
        const std::size_t count = std::min(namesPerStatement, firstLines.size() - first);
        QStringList marks;
        Values ids;
        for (std::size_t position = first; position < first + count; ++position) {
            marks << "?";
            ids.emplace_back(firstLines[position]);
        }
        db.forEach("SELECT ID, ProdName FROM tbl_vwaren WHERE ID IN (" + marks.join(", ") + ")", ids,
                   [&](const Row& row) { names[row["ID"].integer()] = row["ProdName"].text(); });
    }
    for (std::size_t position = 0; position < articles.size(); ++position)
        articles[position].name = names[firstLines[position]];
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
