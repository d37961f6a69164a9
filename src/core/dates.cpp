#include "core/dates.h"

#include "core/period.h"

#include <QLocale>
#include <QRegularExpression>

namespace morvel {

QString formatDate(QDate date)
{
    return date.toString(u"dd.MM.yyyy");
}

QString formatDateTime(const QDateTime& moment)
{
    return moment.toString(u"dd.MM.yyyy HH:mm:ss");
}

QString formatDateTime(const std::optional<QDateTime>& bound)
{
    return bound ? formatDateTime(*bound) : QString();
}

QString periodTitle(const QString& report, const Period& period)
{
    return report + " von " + formatDateTime(period.from) + " bis " + formatDateTime(period.to);
}

QString formatIsoDateTime(const QDateTime& moment)
{
    return moment.toString(u"yyyy-MM-dd'T'HH:mm:ss");
}

QString formatTime(QTime time)
{
    return time.toString(u"HH:mm:ss");
}

QString formatMinute(QTime time)
{
    return time.toString(u"HH:mm");
}

QStringList halfHoursOfDay()
{
    QStringList times;
    for (int hour = 0; hour < 24; ++hour)
        times << formatMinute(QTime(hour, 0)) << formatMinute(QTime(hour, 30));
    return times;
}

QString monthName(int month)
{
    return QLocale(QLocale::German).standaloneMonthName(month);
}

std::optional<QDate> parseDate(const QString& text)
{
    static const QRegularExpression form(R"(^([0-9]{1,2})\.([0-9]{1,2})\.([1-9][0-9]{3}|[0-9]{2})$)");
    const auto match = form.match(text.trimmed());
    const int year = match.captured(3).toInt();
    const QDate date(year < 100 ? year + 2000 : year, match.captured(2).toInt(), match.captured(1).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> parseTime(const QString& text)
{
    static const QRegularExpression form(R"(^([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?$)");
    const auto match = form.match(text.trimmed());
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return match.hasMatch() && time.isValid() ? std::optional(time) : std::nullopt;
}

std::optional<QDateTime> parseDateTime(const QString& text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const auto date = parseDate(words.value(0));
    const auto time = parseTime(words.value(1, "00:00"));
    if (!date || !time || words.size() > 2)
        return std::nullopt;
    return QDateTime(*date, *time);
}

int weekFromSunday(QDate date)
{
    const int firstWeekday = QDate(date.year(), 1, 1).dayOfWeek() % 7; // Sunday 0
    return (date.dayOfYear() - 1 + firstWeekday) / 7 + 1;
}

} // namespace morvel
