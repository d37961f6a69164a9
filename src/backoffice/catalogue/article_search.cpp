#include "backoffice/catalogue/article_search.h"

#include "core/db/database.h"
#include "core/db/sql_text.h"
#include "core/records/text_match.h"

namespace morvel {

namespace {

std::vector<ListedArticle> articlesWhere(Database& db, const QString& condition, const Value& value)
{
    const QString sql = "SELECT a.*, k.Catname FROM tbl_artikel a LEFT JOIN tbl_kategorien k ON k.ID = a.CatID WHERE " +
                        condition + " ORDER BY a.SortID, a.ID";
    return db.list(sql, {value}, [](const Row& row) {
        return ListedArticle{readArticle(row), row["Catname"].text(), !row["PriceHH"].isNull()};
    });
}

} // namespace

std::vector<ListedArticle> listedArticlesOf(Database& db, Id categoryId)
{
    return articlesWhere(db, "a.CatID = ?", categoryId);
}

std::vector<ListedArticle> searchArticles(Database& db, const QString& text, SearchMode mode)
{
    if (mode == SearchMode::Plu)
        return articlesWhere(db, equalsIgnoringCase("a.PLU", text), text);
    return articlesWhere(db, "fold(a.ProdName) LIKE fold(?) ESCAPE '!'", likeContaining(text));
}

int CountAllArtikel(Database& db)
{
    return db.value("SELECT COUNT(oID) FROM tbl_artikel").toInt();
}

} // namespace morvel
