#pragma once

#include "core/db/value.h"
#include "core/records/happy_hours.h"

#include <optional>

namespace morvel {

struct OrderLine;
struct Services;

/// Where a category stands with its happy hour right now.
enum class HappyHourState {
    NotToday,
    Running, ///< bookings get the happy-hour price by themselves
    ByHand,  ///< today, but not now: the price can be given to a line with the happy-hour key
};

HappyHourState happyHourStateOf(const Services& services, Id categoryId);

/// What a booking makes of a price.
struct BookingPrice {
    double price = 0;
    bool happyHourOffered = false;
};

/// The happy-hour rule applied to the article's own or a typed price: the rule read with the article while it is of
/// today, else the category's rule as it stands.
BookingPrice bookingPriceOf(const Services& services, const Article& article, double price,
                            const std::optional<DaysHappyHour>& known = std::nullopt);

/// The base price that the happy-hour key gives a line, whatever the time. Throws when its article is gone.
double happyHourPriceOf(const Services& services, const OrderLine& line);

/// What the details dialog names as the line's happy-hour price: the article's own, else the whole line less the
/// discount. Nothing when the line has no such offer.
std::optional<double> happyHourOfferOf(const Services& services, const OrderLine& line);

} // namespace morvel
