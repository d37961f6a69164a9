#include "core/records/happy_hours.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/db/transaction.h"
#include "core/failure.h"

namespace morvel {

namespace {

constexpr const char* storedTimeFormat = "HH:mm";

QTime readTime(const Value& stored)
{
    return parseTime(stored.text()).value_or(QTime(0, 0));
}

HappyHour readHappyHour(const Row& row)
{
    const Value& discount = row["Rabatt"];
    return {.weekday = row["Wochentag"].toInt(),
            .from = readTime(row["Zeitvon"]),
            .until = readTime(row["Zeitbis"]),
            .discountPercent = discount.isNull() ? std::nullopt : std::optional(discount.toInt())};
}

} // namespace

double HappyHour::priceFor(double price, double happyHourPrice) const
{
    return happyHourPrice > 0 ? happyHourPrice : roundTo(price * (100 - discountPercent.value_or(0)) / 100, 2);
}

std::optional<HappyHour> findHappyHour(Database& db, Id categoryId, QDate day)
{
    return db.find("SELECT * FROM tbl_happyhour WHERE CatID = ? AND Wochentag = ? ORDER BY ID",
                   {categoryId, day.dayOfWeek()}, readHappyHour);
}

ArticleOfDayQuery articleOfDayQuery(Id number, QDate day)
{
    // The rule that findHappyHour would find: the category's first of the day.
    static const QString columns =
        articleColumns("a") + ", h.ID AS RuleID, h.Wochentag, h.Zeitvon, h.Zeitbis, h.Rabatt";
    return {columns,
            " FROM tbl_artikel a LEFT JOIN tbl_happyhour h ON h.CatID = a.CatID AND h.Wochentag = ? WHERE a.oID = ? "
            "ORDER BY a.ID, h.ID NULLS FIRST LIMIT 1",
            {day.dayOfWeek(), number}};
}

ArticleOfDay readArticleOfDay(const Row& row, QDate day)
{
    const bool hasRule = !row["RuleID"].isNull();
    return {readArticle(row), {day, hasRule ? std::optional(readHappyHour(row)) : std::nullopt}};
}

std::optional<ArticleOfDay> findArticleOfDay(Database& db, Id number, QDate day)
{
    const ArticleOfDayQuery query = articleOfDayQuery(number, day);
    return db.find("SELECT " + query.columns + query.rest, query.values,
                   [&](const Row& row) { return readArticleOfDay(row, day); });
}

std::vector<HappyHour> happyHoursOf(Database& db, Id categoryId)
{
    return db.list("SELECT * FROM tbl_happyhour WHERE CatID = ? ORDER BY Wochentag, ID", {categoryId}, readHappyHour);
}

void replaceHappyHours(Database& db, Id categoryId, const std::vector<HappyHour>& rules)
{
    Transaction transaction(db);
    db.execute("DELETE FROM tbl_happyhour WHERE CatID = ?", {categoryId});
    for (const HappyHour& rule : rules) {
        if (!isValidDiscount(rule.discountPercent.value_or(0)))
            throw Failure("Der Rabatt muss zwischen 0 und 100 Prozent liegen.");
        db.insert("tbl_happyhour", {{"CatID", categoryId},
                                    {"Wochentag", rule.weekday},
                                    {"Zeitvon", rule.from.toString(storedTimeFormat)},
                                    {"Zeitbis", rule.until.toString(storedTimeFormat)},
                                    {"Rabatt", rule.discountPercent}});
    }
    transaction.commit();
}

} // namespace morvel
