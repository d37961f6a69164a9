#pragma once

#include "widgets/dialogs/overlay.h"

#include <QDate>

class QCalendarWidget;
class QComboBox;
class QLineEdit;

namespace morvel {

/// A calendar that writes the day tapped into a box; with a time, the day and a half hour once "übernehmen" is
/// tapped, as "24.12.2026 18:30:00".
class DayPrompt : public Overlay {
    Q_OBJECT

public:
    enum class Picks { Day, DayAndTime };

    DayPrompt(const QString& name, const QString& calendarName, QWidget* host, Picks picks = Picks::Day);

    /// Opens on the day in the box, or else on `today`, at the first half hour.
    void pickFor(QLineEdit* box, QDate today);

private:
    void take();

    QCalendarWidget* calendar;
    QComboBox* ComboZeitVon1 = nullptr;
    QPointer<QLineEdit> target;
};

} // namespace morvel
