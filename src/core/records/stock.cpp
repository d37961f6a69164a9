#include "core/records/stock.h"

#include "core/db/database.h"
#include "core/db/sql_text.h"
#include "core/text_order.h"

#include <algorithm>

namespace morvel {

void addToStock(Database& db, Id articleNumber, double quantity)
{
    db.execute("UPDATE tbl_artikel SET bestand = COALESCE(bestand, 0) + ? WHERE oID = ?", {quantity, articleNumber});
}

void addToStock(Database& db, const std::map<Id, double>& quantities)
{
    std::vector<Id> articles;
    for (const auto& [article, quantity] : quantities)
        if (quantity != 0)
            articles.push_back(article);
    inKeyLists(articles, [&](const Values& list) {
        Values values;
        for (const Value& article : list) {
            values.push_back(article);
            const auto found = quantities.find(article.integer());
            values.push_back(found == quantities.end() ? 0.0 : found->second);
        }
        values.insert(values.end(), list.begin(), list.end());
        db.executeLater("UPDATE tbl_artikel SET bestand = COALESCE(bestand, 0) + CASE oID" +
                            numberByKeyMarks(list.size()) + " END WHERE oID IN " + keyListMarks(list.size()),
                        values);
    });
}

namespace {

QString orderTerm(StockOrder order)
{
    switch (order) {
    case StockOrder::StableNumber: return "a.oID";
    case StockOrder::Plu: return "fold(COALESCE(a.PLU, ''))";
    case StockOrder::Name: return "a.ID"; // sorted German-style below
    case StockOrder::Price: return "COALESCE(a.Price, 0)";
    case StockOrder::Stock: return "COALESCE(a.bestand, 0)";
    case StockOrder::Rate: return "COALESCE(a.ProdTax, 0)";
    case StockOrder::Category: return "a.ID";
    }
    return "a.oID";
}

/// The text that a list sorted German-style goes by; nothing for an order that the database keeps.
const QString* sortedText(const StockRow& row, StockOrder order)
{
    switch (order) {
    case StockOrder::Name: return &row.name;
    case StockOrder::Category: return &row.category;
    default: return nullptr;
    }
}

} // namespace

std::vector<StockRow> stockList(Database& db, StockOrder order, bool descending)
{
    const bool byText = sortedText(StockRow{}, order) != nullptr;
    const QString direction = descending && !byText ? " DESC" : "";
    std::vector<StockRow> rows =
        db.list("SELECT a.ID, a.PLU, a.ProdName, a.Price, a.bestand, a.ProdTax, k.Catname FROM tbl_artikel a "
                "JOIN tbl_kategorien k ON k.ID = a.CatID ORDER BY " +
                    orderTerm(order) + direction + ", a.ID",
                {}, [](const Row& row) {
                    const Value& price = row["Price"];
                    return StockRow{.id = row["ID"].integer(),
                                    .plu = row["PLU"].text(),
                                    .name = row["ProdName"].text(),
                                    .price = price.isNull() ? std::nullopt : std::optional(price.number()),
                                    .stock = row["bestand"].number(),
                                    .rate = row["ProdTax"].number(),
                                    .category = row["Catname"].text()};
                });
    if (byText) {
        // The database's order of umlauts is not a German reader's; ties keep the order of the rows' keys.
        const QCollator collator = germanOrder();
        std::stable_sort(rows.begin(), rows.end(), [&](const StockRow& one, const StockRow& other) {
            const int compared = collator.compare(*sortedText(one, order), *sortedText(other, order));
            return descending ? compared > 0 : compared < 0;
        });
    }
    return rows;
}

} // namespace morvel
