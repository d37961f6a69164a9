#include "widgets/input/day_prompt.h"

#include "core/dates.h"
#include "widgets/input/calendar.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QLineEdit>

namespace morvel {

DayPrompt::DayPrompt(const QString& name, const QString& calendarName, QWidget* host)
    : Overlay(name, host), calendar(makeMonthCalendar(calendarName))
{
    setTitle("Datum wählen");
    addCloseKey("cmdKalenderExit");
    setCardSize({420, 400});
    body()->addWidget(calendar);
    connect(calendar, &QCalendarWidget::clicked, this, [this](QDate day) {
        target->setText(formatDate(day));
        clearMark(target);
        dismiss();
    });
}

void DayPrompt::pickFor(QLineEdit* box, QDate today)
{
    target = box;
    calendar->setSelectedDate(parseDate(box->text()).value_or(today));
    open();
}

} // namespace morvel
