#pragma once

#include <QStringList>
#include <QTime>

#include <optional>

namespace morvel {

/// The times at which a happy hour may begin or end: "00:00", "00:30" … "24:00".
QStringList happyHourTimes();

/// The time to store for a place in that list; "24:00" is 23:59.
QTime happyHourTimeAt(int place);

/// The place of the entry nearest to a stored time.
int happyHourPlaceOf(QTime time);

/// A typed percentage as a whole number, halves going to the even one; nothing for a text that is no number.
std::optional<int> parseWholePercent(const QString& text);

} // namespace morvel
