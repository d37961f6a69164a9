#include "widgets/lists/combos.h"

#include "widgets/controls.h"

#include <QComboBox>

namespace morvel {
namespace {

constexpr int shortestChoice = 4; ///< characters that a choice box shows at least

} // namespace

void fillCombo(QComboBox* combo, const std::vector<ComboEntry>& entries, const std::optional<QString>& firstEntry)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    if (firstEntry)
        combo->addItem(*firstEntry, qint64(0));
    for (const ComboEntry& entry : entries)
        combo->addItem(entry.text, entry.id);
    combo->setCurrentIndex(0);
}

QComboBox* makeChoiceBox(const QString& name, const std::vector<ComboEntry>& entries)
{
    auto* box = named<QComboBox>(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(shortestChoice);
    fillCombo(box, entries);
    return box;
}

qint64 currentId(const QComboBox* combo)
{
    return combo->currentData().toLongLong();
}

void selectId(QComboBox* combo, qint64 id)
{
    combo->setCurrentIndex(std::max(combo->findData(id), 0));
}

} // namespace morvel
