#pragma once

#include "widgets/dialogs/overlay.h"

#include <QDateTime>

class QCalendarWidget;
class QComboBox;

namespace morvel {

/// Where a period ends that is picked in the calendar.
enum class PeriodEnd {
    StartOfMinute, ///< the current time is proposed
    EndOfMinute,   ///< 23:59 is proposed, and the whole minute belongs to the period
};

/// `pbCalendUser2`: two calendars with a time each, for picking the period of a report.
class DatePanel : public Overlay {
    Q_OBJECT

public:
    DatePanel(PeriodEnd end, QWidget* host);

    /// Opens with the period from the start of yesterday to today.
    void openAt(const QDateTime& now);

signals:
    /// The days are in order; the times of one day may not be.
    void picked(const QDateTime& from, const QDateTime& to);

private:
    void accept();

    PeriodEnd periodEnd;
    QCalendarWidget* MonthView5;
    QCalendarWidget* MonthView6;
    QComboBox* ComboZeitVon1;
    QComboBox* ComboZeitBis1;
};

} // namespace morvel
