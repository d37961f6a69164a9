#include "widgets/lists/combos.h"

#include <QComboBox>

namespace morvel {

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

qint64 currentId(const QComboBox* combo)
{
    return combo->currentData().toLongLong();
}

void selectId(QComboBox* combo, qint64 id)
{
    combo->setCurrentIndex(std::max(combo->findData(id), 0));
}

} // namespace morvel
