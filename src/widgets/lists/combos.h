#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;

namespace morvel {

/// An entry of a combo box with the ID of the record it stands for.
struct ComboEntry {
    qint64 id = 0;
    QString text;
};

/// Entries from records: `comboEntries(methods, &Method::id, &Method::name)`; lambdas do as well.
template <typename Rows, typename IdOf, typename TextOf>
std::vector<ComboEntry> comboEntries(const Rows& rows, IdOf idOf, TextOf textOf)
{
    std::vector<ComboEntry> entries;
    for (const auto& row : rows)
        entries.push_back({qint64(std::invoke(idOf, row)), std::invoke(textOf, row)});
    return entries;
}

/// Refills a combo box without signals and selects its first entry. `firstEntry`, such as
/// "Alle", comes before the others with the ID 0.
void fillCombo(QComboBox* combo, const std::vector<ComboEntry>& entries,
               const std::optional<QString>& firstEntry = std::nullopt);

/// A list of fixed choices, each carrying its number.
QComboBox* makeChoiceBox(const QString& name, const std::vector<ComboEntry>& entries);

/// The ID of the selected entry; 0 when there is none.
qint64 currentId(const QComboBox* combo);

/// Selects the entry with that ID, else the first.
void selectId(QComboBox* combo, qint64 id);

} // namespace morvel
