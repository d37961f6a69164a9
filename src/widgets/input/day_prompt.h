#pragma once

#include "widgets/dialogs/overlay.h"

#include <QDate>

class QCalendarWidget;
class QLineEdit;

namespace morvel {

/// A calendar that writes the day tapped into a box.
class DayPrompt : public Overlay {
    Q_OBJECT

public:
    DayPrompt(const QString& name, const QString& calendarName, QWidget* host);

    /// Opens on the day in the box, or else on `today`.
    void pickFor(QLineEdit* box, QDate today);

private:
    QCalendarWidget* calendar;
    QPointer<QLineEdit> target;
};

} // namespace morvel
