#pragma once

#include "core/period.h"
#include "core/records/closings.h"
#include "widgets/lists/combos.h"

#include <optional>

class QComboBox;
class QVBoxLayout;

namespace morvel {

class Database;

/// How an operator choice names its entries.
enum class OperatorLabel {
    Name,     ///< "Administrator"
    IdAndName ///< "2 - Administrator"
};

/// The period that most reports open with: from yesterday 00:00:00 to now.
Period sinceYesterday(const QDateTime& now);

/// The first period of a report's fields; none with the wrong fields marked.
class PeriodBar;
std::optional<Period> periodOf(PeriodBar* bar);

/// A labelled choice above a report's lists.
struct LabelledChoice {
    QString labelName;
    QString label; ///< "" for a choice without one
    QComboBox* combo;
};

/// Adds the row of choices above the lists, where they leave the strip room for the period at 800 pixels.
void addChoiceRow(QVBoxLayout* body, const std::vector<LabelledChoice>& choices);

/// A list with its keys in a row below it, on the right, no wider than the list may be.
class TouchButton;
QWidget* withKeysBelow(QWidget* list, const std::vector<TouchButton*>& keys);

/// The active operators, in PersonalID order, each with its own ID.
std::vector<ComboEntry> operatorChoices(Database& db, OperatorLabel label);

/// Refills a closing choice with "Alle", then the closings that ended in the period, newest first.
void fillClosingChoice(QComboBox* combo, Database& db, const Period& period);

/// The closing chosen, or none for "Alle". Throws when it no longer exists.
std::optional<Closing> chosenClosing(const QComboBox* combo, Database& db);

} // namespace morvel
