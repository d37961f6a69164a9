#pragma once

#include <QString>

class QCalendarWidget;

namespace morvel {

/// A German month calendar whose keys are large enough for a finger.
QCalendarWidget* makeMonthCalendar(const QString& name);

} // namespace morvel
