#include "closing/ui/report_choices.h"

#include "closing/closing_journal.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/office/period_bar.h"

#include <QBoxLayout>

namespace morvel {

Period sinceYesterday(const QDateTime& now)
{
    return {now.date().addDays(-1).startOfDay(), now};
}

std::optional<Period> periodOf(PeriodBar* bar)
{
    const std::optional<std::vector<Period>> periods = bar->periods();
    if (!periods)
        return std::nullopt;
    return periods->empty() ? Period{} : periods->front();
}

void addChoiceRow(QVBoxLayout* body, const std::vector<LabelledChoice>& choices)
{
    auto* row = new QHBoxLayout;
    for (const LabelledChoice& choice : choices) {
        if (row->count() > 0)
            row->addSpacing(12);
        if (!choice.label.isEmpty())
            row->addWidget(makeLabel(choice.labelName, choice.label));
        row->addWidget(choice.combo, 1);
    }
    row->addStretch(1);
    body->addLayout(row);
}

QWidget* withKeysBelow(QWidget* list, const std::vector<TouchButton*>& keys)
{
    auto* column = new QWidget;
    column->setMaximumWidth(list->maximumWidth());
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->addWidget(list, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (TouchButton* key : keys)
        row->addWidget(key);
    layout->addLayout(row);
    return column;
}

std::vector<ComboEntry> operatorChoices(Database& db, OperatorLabel label)
{
    return comboEntries(activeOperators(db), &Operator::id, [label](const Operator& person) {
        return label == OperatorLabel::Name ? person.name : QString::number(person.id) + " - " + person.name;
    });
}

void fillClosingChoice(QComboBox* combo, Database& db, const Period& period)
{
    fillCombo(combo,
              comboEntries(closingsEndedIn(db, period), &ListedClosing::number,
                           [](const ListedClosing& closing) { return QString::number(closing.number); }),
              QStringLiteral("Alle"));
}

std::optional<Closing> chosenClosing(const QComboBox* combo, Database& db)
{
    const qint64 number = currentId(combo);
    if (number == 0)
        return std::nullopt;
    std::optional<Closing> closing = findClosing(db, number);
    if (!closing)
        throw Failure("Der Z-Abschlag Nr. " + QString::number(number) + " wurde nicht gefunden.");
    return closing;
}

} // namespace morvel
