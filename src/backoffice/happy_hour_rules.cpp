#include "backoffice/happy_hour_rules.h"

#include "core/amounts.h"
#include "core/dates.h"

namespace morvel {

namespace {

constexpr int stepSeconds = 30 * 60;
constexpr int endOfDay = 48;

} // namespace

QStringList happyHourTimes()
{
    return halfHoursOfDay() << "24:00";
}

QTime happyHourTimeAt(int place)
{
    return place == endOfDay ? QTime(23, 59) : QTime(0, 0).addSecs(place * stepSeconds);
}

int happyHourPlaceOf(QTime time)
{
    return (QTime(0, 0).secsTo(time) + stepSeconds / 2) / stepSeconds;
}

std::optional<int> parseWholePercent(const QString& text)
{
    const std::optional<double> percent = parseAmount(text);
    return percent ? std::optional(static_cast<int>(toUnits(*percent, 0))) : std::nullopt;
}

} // namespace morvel
