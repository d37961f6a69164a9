#pragma once

#include "core/records/articles.h"

#include <QString>

#include <vector>

namespace morvel {

/// An article as the catalogue's lists show it.
struct ListedArticle : Article {
    QString categoryName;
    bool hasHappyHourPrice = true; ///< false where an import left the column Null
};

/// What the catalogue lists.
enum class SearchMode { Category = 0, Plu = 1, Name = 2 };

/// A category's articles in the order of the register's keys.
std::vector<ListedArticle> listedArticlesOf(Database& db, Id categoryId);

/// The articles of all categories with exactly this PLU, or with this text anywhere in their name.
std::vector<ListedArticle> searchArticles(Database& db, const QString& text, SearchMode mode);

/// The size of the whole catalogue.
int CountAllArtikel(Database& db);

} // namespace morvel
