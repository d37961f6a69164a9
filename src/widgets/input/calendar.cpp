#include "widgets/input/calendar.h"

#include "widgets/controls.h"
#include "widgets/look/colours.h"
#include "widgets/look/icons.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QToolButton>

namespace morvel {
namespace {

constexpr QSize monthKeySize(52, 40);
constexpr QSize monthIconSize(24, 24);

void restyleMonthKey(QCalendarWidget* calendar, const QString& name, const QString& drawing)
{
    if (auto* key = calendar->findChild<QToolButton*>(name)) {
        key->setIcon(icon(drawing, colours::white));
        key->setIconSize(monthIconSize);
        key->setMinimumSize(monthKeySize);
    }
}

} // namespace

QCalendarWidget* makeMonthCalendar(const QString& name)
{
    auto* calendar = named<QCalendarWidget>(name);
    calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        calendar->setWeekdayTextFormat(day, {});
    restyleMonthKey(calendar, "qt_calendar_prevmonth", "left");
    restyleMonthKey(calendar, "qt_calendar_nextmonth", "right");
    return calendar;
}

} // namespace morvel
