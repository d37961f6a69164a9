#include "widgets/input/date_panel.h"

#include "core/dates.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/input/calendar.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>

namespace morvel {
namespace {

constexpr int lastSecond = 59;
constexpr QSize panelSize(720, 480);

QComboBox* makeTimes(const QString& name)
{
    auto* times = named<QComboBox>(name);
    times->addItems(halfHoursOfDay());
    return times;
}

QLayout* sideOf(QLabel* heading, QCalendarWidget* calendar, QComboBox* times)
{
    auto* time = new QHBoxLayout;
    time->addWidget(new QLabel("Zeit:"));
    time->addWidget(times, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(heading);
    side->addWidget(calendar, 1);
    side->addLayout(time);
    return side;
}

} // namespace

DatePanel::DatePanel(PeriodEnd end, QWidget* host)
    : Overlay("pbCalendUser2", host), periodEnd(end), MonthView5(makeMonthCalendar("MonthView5")),
      MonthView6(makeMonthCalendar("MonthView6")), ComboZeitVon1(makeTimes("ComboZeitVon1")),
      ComboZeitBis1(makeTimes("ComboZeitBis1"))
{
    ComboZeitBis1->setEditable(true);
    ComboZeitBis1->setInsertPolicy(QComboBox::NoInsert);

    auto* sides = new QHBoxLayout;
    sides->setSpacing(16);
    sides->addLayout(sideOf(makeHeading("lblVon", "von"), MonthView5, ComboZeitVon1), 1);
    sides->addLayout(sideOf(makeHeading("lblBis", "bis"), MonthView6, ComboZeitBis1), 1);

    auto* cmdClose = new TouchButton("cmdClose", "abbrechen", "close");
    auto* cmdCalend2 = new TouchButton("cmdCalend2", "übernehmen", "check", KeyRole::Primary);
    auto* keys = new QHBoxLayout;
    keys->setSpacing(16);
    keys->addWidget(cmdClose, 1);
    keys->addWidget(cmdCalend2, 1);
    body()->addLayout(sides, 1);
    body()->addLayout(keys);
    setCardSize(panelSize);

    connect(cmdClose, &TouchButton::clicked, this, &Overlay::cancel);
    connect(cmdCalend2, &TouchButton::clicked, this, &DatePanel::accept);
    connect(this, &Overlay::enterPressed, this, &DatePanel::accept);
}

void DatePanel::openAt(const QDateTime& now)
{
    MonthView5->setSelectedDate(now.date().addDays(-1));
    MonthView6->setSelectedDate(now.date());
    ComboZeitVon1->setCurrentIndex(0);
    ComboZeitBis1->setEditText(formatMinute(periodEnd == PeriodEnd::EndOfMinute ? QTime(23, 59) : now.time()));
    clearMark(ComboZeitBis1);
    open();
}

void DatePanel::accept()
{
    const QDate firstDay = MonthView5->selectedDate();
    const QDate lastDay = MonthView6->selectedDate();
    if (firstDay > lastDay)
        return inform(this, "Falsche Datum-Eingabe!", "Zeitraum", MessageIcon::Warning);
    const std::optional<QTime> endTime = parseTime(ComboZeitBis1->currentText());
    if (!endTime)
        return markWrong(ComboZeitBis1, "Geben Sie eine Uhrzeit ein, etwa 23:59.");
    const int second = periodEnd == PeriodEnd::EndOfMinute ? lastSecond : 0;
    dismiss();
    emit picked(QDateTime(firstDay, parseTime(ComboZeitVon1->currentText()).value()),
                QDateTime(lastDay, QTime(endTime->hour(), endTime->minute(), second)));
}

} // namespace morvel
