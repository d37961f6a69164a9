#pragma once

#include "core/period.h"
#include "widgets/input/date_panel.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace morvel {

class Clock;

/// What a report's period bar offers. The default is one pair of fields, checked to be in order, that a pick in the
/// calendar fills and searches with.
struct PeriodOptions {
    QString searchKeyName = "cmdSearch"; ///< "" for a bar without a search key
    PeriodEnd end = PeriodEnd::StartOfMinute;
    int pairs = 1;            ///< pair n's fields are "txtUserDatumVon" n and "txtUserDatumBis" n
    int firstNumber = 1;      ///< the n of the first pair
    bool checkOrder = true;   ///< a period whose start lies after its end is refused
    bool pickSearches = true; ///< a pick in the calendar searches, unless the period ends with a whole minute
    /// The calendar covers the whole window, so that nothing beside the screen can be tapped while it is open and it
    /// stays in sight where the screen scrolls; else it covers the screen alone.
    bool calendarOverWindow = false;
    /// Runs after a pick has filled pair `pair` (from 0), before any search.
    std::function<void(int pair)> afterPick = {};
    /// What the fields show when the bar is made; none leaves them empty.
    std::function<std::vector<Period>(const QDateTime& now)> startPeriods = {};
};

/// The period fields of a report with their calendar (`pbCalendUser2`) and the search key. A blank field gives no
/// bound; a field that holds no date is marked and searches nothing.
class PeriodBar : public QWidget {
    Q_OBJECT

public:
    /// The calendar covers `screen`, or its window.
    PeriodBar(const Clock& clock, const PeriodOptions& options, QWidget* screen);

    /// Every pair's period, or nothing with the wrong fields marked.
    std::optional<std::vector<Period>> periods();
    void setPeriod(const Period& period, int pair = 0);

    QLineEdit* fromField(int pair = 0) const { return fields.at(pair).from; }
    QLineEdit* toField(int pair = 0) const { return fields.at(pair).to; }

signals:
    /// The search key, Enter in a field or a pick asks for the lists to be filled.
    void searchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pair {
        QLineEdit* from;
        QLineEdit* to;
    };

    QLineEdit* addField(const QString& name, const QString& hint);

    const Clock& clock;
    PeriodOptions options;
    std::vector<Pair> fields;
    DatePanel* pbCalendUser2;
    int pickedPair = 0;
};

} // namespace morvel
