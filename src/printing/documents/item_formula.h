#pragma once

#include "printing/documents/print_row.h"

#include <QString>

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

/// The cell at this place, counted from 0; an empty one where the formula has ended.
FormulaCell formulaCell(const QString& formula, int place);

/// One printed row, or two joined by CR LF, without the final line end.
QString FormatBonLine(const Language& texts, const ItemFormulas& formulas, const PrintRow& row,
                      const QString& vatOverride = {});

} // namespace morvel
