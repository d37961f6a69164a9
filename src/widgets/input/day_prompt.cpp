#include "widgets/input/day_prompt.h"

#include "core/dates.h"
#include "widgets/controls.h"
#include "widgets/input/calendar.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>

namespace morvel {

DayPrompt::DayPrompt(const QString& name, const QString& calendarName, QWidget* host, Picks picks)
    : Overlay(name, host), calendar(makeMonthCalendar(calendarName))
{
    setTitle("Datum wählen");
    addCloseKey("cmdKalenderExit");
    setCardSize({420, picks == Picks::Day ? 400 : 470});
    body()->addWidget(calendar);
    if (picks == Picks::Day) {
        connect(calendar, &QCalendarWidget::clicked, this, [this](QDate day) {
            calendar->setSelectedDate(day);
            take();
        });
        return;
    }
    ComboZeitVon1 = named<QComboBox>("ComboZeitVon1");
    ComboZeitVon1->addItems(halfHoursOfDay());
    auto* cmdCalend = new TouchButton("cmdCalend", "übernehmen", "check", KeyRole::Primary);
    auto* row = new QHBoxLayout;
    row->addWidget(makeLabel("lblZeit", "Zeit:"));
    row->addWidget(ComboZeitVon1, 1);
    row->addWidget(cmdCalend);
    body()->addLayout(row);
    connect(calendar, &QCalendarWidget::clicked, this, [this, cmdCalend](QDate day) {
        calendar->setSelectedDate(day);
        cmdCalend->setFocus();
    });
    connect(cmdCalend, &TouchButton::clicked, this, &DayPrompt::take);
}

void DayPrompt::pickFor(QLineEdit* box, QDate today)
{
    target = box;
    calendar->setSelectedDate(parseDate(box->text().section(u' ', 0, 0)).value_or(today));
    if (ComboZeitVon1)
        ComboZeitVon1->setCurrentIndex(0);
    open();
}

void DayPrompt::take()
{
    if (!target)
        return dismiss();
    const QString day = formatDate(calendar->selectedDate());
    target->setText(ComboZeitVon1 ? day + u' ' + ComboZeitVon1->currentText() + ":00" : day);
    clearMark(target);
    dismiss();
}

} // namespace morvel
