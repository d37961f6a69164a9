#pragma once

#include "core/db/value.h"
#include "core/records/stored_color.h"
#include "core/records/vat.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// A row of tbl_artikel.
struct Article {
    Id number = 0; ///< oID: the stable number by which keys and order lines refer to it
    QString plu;
    QString name; ///< ProdName
    Id categoryId = 0;
    double price = 0;          ///< 0: the register asks for one
    double happyHourPrice = 0; ///< PriceHH; 0 for none
    Vat takeAwayVat;           ///< ProdTaxID, ProdTax
    Vat eatInVat;              ///< ProdTaxID2, ProdTax2
    StoredColor color;
    int position = 0;             ///< SortID: the place among its category's keys, from 1
    bool asksForSideDish = false; ///< Beilage
    double stock = 0;             ///< bestand
};

/// For queries of one's own that select whole rows.
Article readArticle(const Row& row);

/// The columns that readArticle reads, each behind "ALIAS.": a read that selects only these fetches less per row.
QString articleColumns(const char* alias);

std::optional<Article> findArticle(Database& db, Id number);

/// The oldest one, should two share the PLU.
std::optional<Article> findArticleByPlu(Database& db, const QString& plu);

/// In the order of the register's keys.
std::vector<Article> articlesOf(Database& db, Id categoryId);

int CountArtikelInKategorie(Database& db, Id categoryId);

/// Both write the check value too. The insert returns the new stable number.
Id insertArticle(const Services& services, const Article& article);
void updateArticle(const Services& services, const Article& article);

/// Gives each row without a stable number, and each but the first (by key) of rows that share one, a number that no
/// other row holds: keys, order lines and every change of an article find it by that number alone.
void numberArticlesApart(Database& db);

/// Makes every row's check value anew from what it holds, row by row: rows may share a stable number or have none.
void sealArticles(const Services& services);

void deleteArticle(Database& db, Id number);

/// "" when there is none.
QString GetArtikelNameByPLU(Database& db, const QString& plu);

/// Makes this the order of the register's keys, numbered from 1.
void SaveListOrder(Database& db, const std::vector<Id>& numbers);

/// Inserts `copy` together with what the original's row holds beyond an Article.
void insertCopyOf(const Services& services, Id original, const Article& copy);

/// Numbers a category's articles from 1 again, in their order.
void closeGaps(Database& db, Id categoryId);

/// Moves an article to a position in a category.
void placeArticle(Database& db, Id number, Id categoryId, int position);

/// Deletes all articles of the category.
void emptyCategory(Database& db, Id categoryId);

/// Changes the rates that are given, of which there must be one.
void setArticleVat(Database& db, Id number, const std::optional<Vat>& takeAway, const std::optional<Vat>& eatIn);

} // namespace morvel
