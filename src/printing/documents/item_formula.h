#pragma once

#include "printing/documents/print_row.h"

#include <QString>

#include <array>
#include <vector>

// An item formula lays out a receipt's item line as cells of three groups each, field, width and suffix:
// "(Menge)(3)(x)(Artikel)(20)()". Five cells make a printed row.

namespace morvel {

class Language;

/// The formula for a quantity below 2, and the one for any other, which has a second row.
struct ItemFormulas {
    QString one;
    QString many;
};

/// One cell of a formula.
struct FormulaCell {
    QString field;
    int width = 0;
    QString suffix;
};

/// The text of one group, without its parenthesis and outer blanks.
QString FormulaPiece(QString group);

/// The three groups of the cell at this place, counted from 0, each through FormulaPiece; empty ones where the
/// formula has ended.
std::array<QString, 3> cellGroups(const QString& formula, int place);

/// The cell at this place, counted from 0; an empty one where the formula has ended.
FormulaCell formulaCell(const QString& formula, int place);

/// A cell's width is a whole number up to this.
inline constexpr int widestCell = 255; // beyond any paper; a mistyped width must not use up the roll or the memory

/// The cells of a printed row, and the cells of the two formulas.
inline constexpr int cellsPerRow = 5;
inline constexpr int cellsOfOne = 5;
inline constexpr int cellsOfMany = 10;

/// The formulas taken apart once, with the field words of the language, for all item lines of a document.
class ItemLayout {
public:
    ItemLayout(const Language& texts, const ItemFormulas& formulas);

    /// One printed row, or two joined by CR LF, without the final line end.
    QString line(const PrintRow& row, const QString& vatOverride = {}) const;

private:
    std::array<QString, 6> words; ///< of the fields, in the order of the formula's field values
    std::vector<FormulaCell> one;
    std::vector<FormulaCell> many;
};

/// The same for a single line.
QString FormatBonLine(const Language& texts, const ItemFormulas& formulas, const PrintRow& row,
                      const QString& vatOverride = {});

} // namespace morvel
