#pragma once

#include "core/db/value.h"
#include "core/records/articles.h"

#include <QDate>
#include <QTime>

#include <optional>
#include <vector>

namespace morvel {

class Database;

/// A row of tbl_happyhour: a category's happy hour on one weekday.
struct HappyHour {
    int weekday = 1; ///< 1 Monday to 7 Sunday
    QTime from;
    QTime until;
    std::optional<int> discountPercent; ///< for articles without a happy-hour price of their own

    /// Both ends lie outside, and a window never runs past midnight.
    bool appliesAt(QTime time) const { return from < time && time < until; }

    /// What an article costs in this happy hour: its own happy-hour price, or else its price less the discount.
    double priceFor(double price, double happyHourPrice) const;

    bool operator==(const HappyHour&) const = default;
};

/// The category's rule for that day, whatever the time.
std::optional<HappyHour> findHappyHour(Database& db, Id categoryId, QDate day);

/// A category's rule as it stood for one day, or that it had none.
struct DaysHappyHour {
    QDate day;
    std::optional<HappyHour> rule;
};

/// An article with its category's rule for one day, read together.
struct ArticleOfDay {
    Article article;
    DaysHappyHour happyHour;
};

std::optional<ArticleOfDay> findArticleOfDay(Database& db, Id number, QDate day);

/// The read of findArticleOfDay in two parts, for a read that brings more columns along: it gives one row at most.
struct ArticleOfDayQuery {
    QString columns; ///< behind "SELECT "
    QString rest;    ///< from " FROM" on
    Values values;
};
ArticleOfDayQuery articleOfDayQuery(Id number, QDate day);
/// Of a row of that query.
ArticleOfDay readArticleOfDay(const Row& row, QDate day);

/// Monday first.
std::vector<HappyHour> happyHoursOf(Database& db, Id categoryId);

/// Makes these the category's only rules, all or nothing. Throws for a discount outside 0 to 100 percent.
void replaceHappyHours(Database& db, Id categoryId, const std::vector<HappyHour>& rules);

/// Whether a rule may have this discount.
constexpr bool isValidDiscount(double percent)
{
    return percent >= 0 && percent <= 100;
}

} // namespace morvel
