#include "closing/sales_statistics.h"

#include "core/db/database.h"
#include "core/db/dialect.h"
#include "core/db/plu_lines.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace morvel {
namespace {

/// Sold lines that no later receipt took back and no cancellation booked.
QString soldLines(const BillCondition& selected)
{
    return QString(" FROM tbl_vwaren v JOIN tbl_bestellungen b ON b.ID = v.BonNr WHERE ") + selected.sql +
           " AND (v.Storno = 0 OR v.Storno IS NULL) AND " + notCancellationLine;
}

/// The line kinds that the statistics leave out: discounts and deposits, and a line without a PLU.
bool listed(const QString& plu)
{
    static const QStringList lineKinds{"", "ART", "KRT", "ZWRT", "STO", "STR", "PFA", "PF", "LG"};
    return !lineKinds.contains(plu);
}

/// The sold lines of one PLU, summed as lines alike.
struct PluLines {
    Id firstLine = 0;
    std::map<std::pair<double, double>, qint64> alike; ///< by quantity and unit price
    bool halfUnit = false;
};

/// Every PLU's sold lines, in the order of the PLUs, summed alike: by the statement where the engine sums groups fast,
/// else by SQLite's aggregate, which counts them as they come. A line without a PLU counts nowhere and is not read.
/// None where the lines must be read one by one.
std::optional<std::vector<std::pair<QString, PluLines>>> linesAlikeOf(Database& db, const BillCondition& selected)
{
    const QString lines = soldLines(selected) + " AND v.PLU IS NOT NULL";
    std::vector<std::pair<QString, PluLines>> plus;
    if (db.dialect().sumsGroups()) {
        db.forEach(QString("SELECT v.PLU, v.ProdVol, v.ProdPrice, COUNT(*) AS Lines, MIN(v.ID) AS FirstLine, "
                           "%1 AS HalfUnits")
                           .arg(halfUnitLines) +
                       lines + " GROUP BY v.PLU, v.ProdVol, v.ProdPrice ORDER BY v.PLU, MIN(v.ID)",
                   selected.values, [&](const Row& group) {
                       const QString plu = group.at(0).text();
                       if (plus.empty() || plus.back().first != plu)
                           plus.push_back({plu, {.firstLine = group.at(4).integer()}});
                       PluLines& sold = plus.back().second;
                       sold.alike[{group.at(1).number(), group.at(2).number()}] += group.at(3).integer();
                       sold.halfUnit = sold.halfUnit || group.at(5).integer() != 0;
                   });
        return plus;
    }
    const std::optional<std::vector<PluLineCounts>> counted =
        pluLinesIn(db.value("SELECT plu_lines(v.PLU, v.ProdVol, v.ProdPrice, v.ID)" + lines, selected.values));
    if (!counted)
        return std::nullopt;
    for (const PluLineCounts& plu : *counted) {
        PluLines sold{.firstLine = plu.firstLine};
        for (const LinesAlikeCount& alike : plu.alike) {
            sold.alike[{alike.quantity, alike.price}] += alike.lines;
            sold.halfUnit = sold.halfUnit || hasHalfUnit(alike.quantity);
        }
        plus.emplace_back(plu.plu, std::move(sold));
    }
    std::ranges::sort(plus, [](const auto& one, const auto& other) { return one.first < other.first; });
    return plus;
}

/// The PLUs of the catalogue.
std::unordered_set<QString> cataloguedPlus(Database& db)
{
    std::unordered_set<QString> plus;
    db.forEach("SELECT DISTINCT PLU FROM tbl_artikel WHERE PLU IS NOT NULL", {},
               [&](const Row& row) { plus.insert(row.at(0).text()); });
    return plus;
}

} // namespace

std::vector<ArticleSales> salesByArticle(Database& db, const BillSelection& selection)
{
    const PlansForValues forThePeriod(db);
    const BillCondition selected = conditionFor(selection);
    // Only the catalogue's articles make the total; each article listed sums its own lines.
    const std::unordered_set<QString> catalogued = cataloguedPlus(db);
    Sum total;
    std::vector<ArticleSales> articles;
    std::vector<Id> firstLines;
    const auto add = [&](const QString& plu, double quantity, double price, qint64 lines, Id firstLine) {
        const Bucket line = Bucket::ofLine(quantity, price, 0);
        if (catalogued.contains(plu))
            total += line.gross.times(lines);
        if (!listed(plu))
            return;
        if (articles.empty() || articles.back().plu != plu) {
            articles.push_back({.plu = plu});
            firstLines.push_back(firstLine);
        }
        articles.back().sales.add(line.times(static_cast<int>(lines)));
    };
    // Lines alike are summed as one, unless an article has a half unit, whose lines count in their order, or SQLite's
    // aggregate found a cell that only a reading of each line takes as the program takes it.
    const std::optional<std::vector<std::pair<QString, PluLines>>> plus =
        LinesOneByOne::held() ? std::nullopt : linesAlikeOf(db, selected);
    const bool oneByOne = !plus || std::ranges::any_of(*plus, [](const auto& sold) {
        return sold.second.halfUnit && listed(sold.first);
    });
    if (oneByOne) // every line may come, so a server hands them over through a cursor
        db.forEachOfMany("SELECT v.PLU, v.ProdVol, v.ProdPrice, v.ID" + soldLines(selected) +
                             " AND v.PLU IS NOT NULL ORDER BY v.PLU, v.ID",
                         selected.values, [&](const Row& line) {
                             add(line.at(0).text(), line.at(1).number(), line.at(2).number(), 1, line.at(3).integer());
                         });
    else
        for (const auto& [plu, sold] : *plus)
            for (const auto& [kind, lines] : sold.alike)
                add(plu, kind.first, kind.second, lines, sold.firstLine);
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
    const PlansForValues forThePeriod(db);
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
