#pragma once

#include "printing/documents/item_formula.h"

#include <QString>

#include <array>
#include <optional>

// The settings show item formulas on sample lines and edit them as rows of three boxes.

namespace morvel {

/// Whether a rule of dashes parts the one-row sample from the two-row one, as the formula editor shows them.
enum class PreviewRule { None, Dashes };

/// The sample lines of both formulas, joined by CR LF: quantity 1, then quantity 4 in one or two rows. Values that
/// are too long for their cells are not cut, so that the user sees what is meant.
QString ShowBonInhaltPreview(const ItemFormulas& formulas, PreviewRule rule = PreviewRule::None);

/// One cell of a formula as the editor shows it, each group as text.
struct FormulaRow {
    QString field;
    QString width;
    QString suffix;
};

/// The editor's rows: five of the one-row formula, then ten of the two-row formula.
inline constexpr int formulaRowCount = cellsOfOne + cellsOfMany;
using FormulaRows = std::array<FormulaRow, formulaRowCount>;

/// The cells of a formula, from its first row on.
void fillFormulaRows(FormulaRows& rows, const ItemFormulas& formulas);

/// The width as the formulas store it; nothing for one that is not a whole number from 0 to the widest cell. A row
/// without a field may leave it empty.
std::optional<int> formulaWidth(const FormulaRow& row);

/// A field or suffix with a parenthesis would shift every group behind it.
bool fitsAGroup(const QString& text);

/// "(Field)(Width)(Suffix)", each trimmed; nothing when the width is wrong or a text does not fit a group.
std::optional<QString> formulaCellText(const FormulaRow& row);

/// The two formulas of the rows; nothing when a row is wrong.
std::optional<ItemFormulas> formulasOf(const FormulaRows& rows);

} // namespace morvel
