#pragma once

#include "core/db/value.h"
#include "core/records/vat.h"

#include <optional>
#include <vector>

// What the catalogue does to several articles at once. Each is all or nothing, takes the articles by their stable
// numbers, and passes over those that another register has deleted meanwhile.

namespace morvel {

class Database;
struct Services;

/// How the target of a copy or move was named. The two leave different records.
enum class Transfer { ToChosenCategory, Dropped };

/// Adds a copy with a new PLU after the articles of the original's category.
void duplicateArticle(const Services& services, Id number);

/// Adds copies with new PLUs after the articles of the target; gives their number. Once the target's PLUs are used
/// up, a copy gets none.
int copyArticles(const Services& services, const std::vector<Id>& numbers, Id target, Transfer transfer);

/// Puts the articles after those of the target and closes the gaps in the categories they left and in `source`, if
/// one is given; gives their number.
int moveArticles(const Services& services, const std::vector<Id>& numbers, Id target, Transfer transfer,
                 std::optional<Id> source);

/// Deletes the articles that were ticked.
void deleteArticles(const Services& services, const std::vector<Id>& numbers);

/// Empties a category, which keeps its slot and name.
void deleteArticlesOf(const Services& services, Id categoryId);

/// The VAT that articles are to get; what is not given stays.
struct VatChange {
    std::optional<Vat> takeAway;
    std::optional<Vat> eatIn;
};

/// Sets the VAT and nothing else.
void changeVat(const Services& services, const std::vector<Id>& numbers, const VatChange& vat);

} // namespace morvel
