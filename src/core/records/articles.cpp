#include "core/records/articles.h"

#include "core/amounts.h"
#include "core/db/transaction.h"
#include "core/records/stable_number.h"
#include "core/records/text_match.h"
#include "core/services.h"

#include <set>

namespace morvel {

namespace {

QString checkValueOf(const Services& services, const Article& article)
{
    return services.cipher.checkValue(article.name + formatAmount(article.price), CipherKey::MasterData);
}

Fields fieldsOf(const Services& services, const Article& article)
{
    return {{"PLU", article.plu},
            {"ProdName", article.name},
            {"CatID", article.categoryId},
            {"Price", article.price},
            {"PriceHH", article.happyHourPrice},
            {"ProdTaxID", article.takeAwayVat.key},
            {"ProdTax", article.takeAwayVat.percent},
            {"ProdTaxID2", article.eatInVat.key},
            {"ProdTax2", article.eatInVat.percent},
            {"ProdColor", colorText(article.color)},
            {"SortID", article.position},
            {"Beilage", article.asksForSideDish},
            {"bestand", article.stock},
            {"Checkprotocol", checkValueOf(services, article)}};
}

} // namespace

Article readArticle(const Row& row)
{
    return {.number = row["oID"].integer(),
            .plu = row["PLU"].text(),
            .name = row["ProdName"].text(),
            .categoryId = row["CatID"].integer(),
            .price = row["Price"].number(),
            .happyHourPrice = row["PriceHH"].number(),
            .takeAwayVat = {row["ProdTaxID"].toInt(), row["ProdTax"].number()},
            .eatInVat = {row["ProdTaxID2"].toInt(), row["ProdTax2"].number()},
            .color = readColor(row["ProdColor"]),
            .position = row["SortID"].toInt(),
            .asksForSideDish = row["Beilage"].flag(),
            .stock = row["bestand"].number()};
}

QString articleColumns(const char* alias)
{
    static constexpr const char* read[] = {"oID",       "PLU",       "ProdName", "CatID",      "Price",
                                           "PriceHH",   "ProdTaxID", "ProdTax",  "ProdTaxID2", "ProdTax2",
                                           "ProdColor", "SortID",    "Beilage",  "bestand"};
    QString columns;
    for (const char* column : read)
        columns += (columns.isEmpty() ? "" : ", ") + QString(alias) + '.' + column;
    return columns;
}

std::optional<Article> findArticle(Database& db, Id number)
{
    return db.find("SELECT * FROM tbl_artikel WHERE oID = ? ORDER BY ID", {number}, readArticle);
}

std::optional<Article> findArticleByPlu(Database& db, const QString& plu)
{
    return db.find("SELECT * FROM tbl_artikel WHERE " + equalsIgnoringCase("PLU", plu) + " ORDER BY ID LIMIT 1", {plu},
                   readArticle);
}

std::vector<Article> articlesOf(Database& db, Id categoryId)
{
    return db.list("SELECT * FROM tbl_artikel WHERE CatID = ? ORDER BY SortID, ID", {categoryId}, readArticle);
}

int CountArtikelInKategorie(Database& db, Id categoryId)
{
    return db.value("SELECT COUNT(*) FROM tbl_artikel WHERE CatID = ?", {categoryId}).toInt();
}

Id insertArticle(const Services& services, const Article& article)
{
    return insertWithStableNumber(services.db, "tbl_artikel", "oID", fieldsOf(services, article));
}

void updateArticle(const Services& services, const Article& article)
{
    services.db.update("tbl_artikel", fieldsOf(services, article), "oID = ?", {article.number});
}

void numberArticlesApart(Database& db)
{
    std::set<Id> seen;
    for (const Row& row : db.rows("SELECT ID, oID FROM tbl_artikel ORDER BY ID")) {
        const Id number = row.at(1).integer();
        if (number > 0 && seen.insert(number).second)
            continue;
        seen.insert(giveStableNumber(db, "tbl_artikel", "oID", row.at(0).integer()));
    }
}

void sealArticles(const Services& services)
{
    const auto rows = services.db.list("SELECT * FROM tbl_artikel ORDER BY ID", {}, [](const Row& row) {
        return std::pair{row["ID"], readArticle(row)};
    });
    for (const auto& [rowId, article] : rows)
        services.db.update("tbl_artikel", {{"Checkprotocol", checkValueOf(services, article)}}, "ID = ?", {rowId});
}

void deleteArticle(Database& db, Id number)
{
    db.execute("DELETE FROM tbl_artikel WHERE oID = ?", {number});
}

QString GetArtikelNameByPLU(Database& db, const QString& plu)
{
    return findArticleByPlu(db, plu).value_or(Article{}).name;
}

void SaveListOrder(Database& db, const std::vector<Id>& numbers)
{
    Transaction transaction(db);
    int position = 0;
    for (const Id number : numbers)
        db.execute("UPDATE tbl_artikel SET SortID = ? WHERE oID = ?", {++position, number});
    transaction.commit();
}

void insertCopyOf(const Services& services, Id original, const Article& copy)
{
    // An Article knows neither the import's tax mode nor a Null happy-hour price.
    services.db.execute("UPDATE tbl_artikel SET (TaxMode, PriceHH) = "
                        "(SELECT TaxMode, PriceHH FROM tbl_artikel WHERE oID = ? ORDER BY ID LIMIT 1) WHERE oID = ?",
                        {original, insertArticle(services, copy)});
}

void closeGaps(Database& db, Id categoryId)
{
    SaveListOrder(db, db.list("SELECT oID FROM tbl_artikel WHERE CatID = ? ORDER BY SortID, ID", {categoryId},
                              [](const Row& row) { return row.at(0).integer(); }));
}

void placeArticle(Database& db, Id number, Id categoryId, int position)
{
    db.update("tbl_artikel", {{"CatID", categoryId}, {"SortID", position}}, "oID = ?", {number});
}

void emptyCategory(Database& db, Id categoryId)
{
    db.execute("DELETE FROM tbl_artikel WHERE CatID = ?", {categoryId});
}

void setArticleVat(Database& db, Id number, const std::optional<Vat>& takeAway, const std::optional<Vat>& eatIn)
{
    Fields fields;
    if (takeAway)
        fields.insert(fields.end(), {{"ProdTax", takeAway->percent}, {"ProdTaxID", takeAway->key}});
    if (eatIn)
        fields.insert(fields.end(), {{"ProdTax2", eatIn->percent}, {"ProdTaxID2", eatIn->key}});
    db.update("tbl_artikel", fields, "oID = ?", {number});
}

} // namespace morvel
