#pragma once

#include "core/db/value.h"
#include "core/records/stored_color.h"
#include "core/records/vat.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvel {

struct Services;
struct VatRate;

/// An article as it was entered.
struct ArticleInput {
    QString name;
    QString plu;
    QString price;          ///< empty means 0
    QString happyHourPrice; ///< empty means 0
    QString stock;          ///< anything but a number leaves the stock as it is
    Vat takeAwayVat;
    Vat eatInVat;
    StoredColor color;
    bool asksForSideDish = false;
};

/// A typed price, an empty one as 0; nothing for what is no amount.
std::optional<double> readPrice(const QString& text);

/// Why an article was not saved.
enum class ArticleProblem { NoCategory, PluTaken, NameMissing, PluMissing, PriceWrong, HappyHourPriceWrong };
using ArticleProblems = std::vector<ArticleProblem>;

/// Adds an article after those of the category, unless there are problems. Its PLU must be unused.
ArticleProblems createArticle(const Services& services, Id categoryId, const ArticleInput& input);

/// Changes an article, unless there are problems. It may take a PLU that another article has.
ArticleProblems changeArticle(const Services& services, Id number, const ArticleInput& input);

/// The place in `rates` that stands for an article's VAT: the one with its key and rate, else the last with its
/// rate, else the first.
int placeOfVat(const std::vector<VatRate>& rates, const Vat& vat);

} // namespace morvel
