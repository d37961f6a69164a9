#include "register/order_entry/happy_hour.h"

#include "core/failure.h"
#include "core/records/articles.h"
#include "core/records/order_lines.h"
#include "core/services.h"

namespace morvel {
namespace {

/// The category's rule for today; one without a discount when it has none.
HappyHour todaysRule(const Services& services, Id categoryId)
{
    return findHappyHour(services.db, categoryId, services.clock.now().date()).value_or(HappyHour{});
}

} // namespace

HappyHourState happyHourStateOf(const Services& services, Id categoryId)
{
    const QDateTime now = services.clock.now();
    const std::optional<HappyHour> rule = findHappyHour(services.db, categoryId, now.date());
    if (!rule)
        return HappyHourState::NotToday;
    return rule->appliesAt(now.time()) ? HappyHourState::Running : HappyHourState::ByHand;
}

BookingPrice bookingPriceOf(const Services& services, const Article& article, double price,
                            const std::optional<DaysHappyHour>& known)
{
    const QDateTime now = services.clock.now();
    const std::optional<HappyHour> rule =
        known && known->day == now.date() ? known->rule : findHappyHour(services.db, article.categoryId, now.date());
    if (rule && rule->appliesAt(now.time()))
        return {rule->priceFor(price, article.happyHourPrice)};
    return {price, rule.has_value()};
}

double happyHourPriceOf(const Services& services, const OrderLine& line)
{
    const std::optional<Article> article = findArticle(services.db, line.articleNumber);
    if (!article)
        throw Failure("Den Artikel \"" + line.name + "\" gibt es nicht mehr.");
    // An article without a price got one typed when it was booked.
    const double price = article->price != 0 ? article->price : line.basePrice;
    return todaysRule(services, article->categoryId).priceFor(price, article->happyHourPrice);
}

std::optional<double> happyHourOfferOf(const Services& services, const OrderLine& line)
{
    if (!line.happyHourOffered)
        return std::nullopt;
    const Article article = findArticle(services.db, line.articleNumber).value_or(Article{});
    return todaysRule(services, line.categoryId).priceFor(line.basePrice * line.quantity, article.happyHourPrice);
}

} // namespace morvel
