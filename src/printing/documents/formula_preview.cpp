#include "printing/documents/formula_preview.h"

#include <QStringList>

namespace morvel {

namespace {

/// The one left-aligned cell is known by this word in every language.
constexpr QStringView articleField = u"Artikel";

/// The fixed words of the formulas and what the samples show for them; the quantity and the total vary.
QString sampleText(QString text, const QString& quantity, const QString& total)
{
    return text.replace("PLU", "0311")
        .replace("Preis", "2,20")
        .replace("MwSt.", "19")
        .replace("Menge", quantity)
        .replace("Summe", total);
}

QString sampleRow(const QString& formula, int firstCell, const QString& quantity, const QString& total)
{
    QString row;
    for (int place = firstCell; place < firstCell + cellsPerRow; ++place) {
        const FormulaCell cell = formulaCell(formula, place);
        const QString text = sampleText(cell.field + cell.suffix, quantity, total);
        row += text.trimmed() == articleField ? u' ' + text.leftJustified(cell.width) : text.rightJustified(cell.width);
    }
    return row;
}

} // namespace

QString ShowBonInhaltPreview(const ItemFormulas& formulas, PreviewRule rule)
{
    QStringList lines{sampleRow(formulas.one, 0, "1", "2,20")};
    if (rule == PreviewRule::Dashes)
        lines.append(QString(39, u'-'));
    lines.append(sampleRow(formulas.many, 0, "4", "8,80"));
    if (const QString second = sampleRow(formulas.many, cellsPerRow, "4", "8,80"); !second.trimmed().isEmpty())
        lines.append(second);
    return lines.join("\r\n");
}

void fillFormulaRows(FormulaRows& rows, const ItemFormulas& formulas)
{
    const auto fill = [&](const QString& formula, int firstRow, int cells) {
        if (formula.isEmpty())
            return;
        for (int place = 0; place < cells; ++place) {
            const auto [field, width, suffix] = cellGroups(formula, place);
            rows[firstRow + place] = {field, width, suffix};
        }
    };
    fill(formulas.one, 0, cellsOfOne);
    fill(formulas.many, cellsOfOne, cellsOfMany);
}

std::optional<int> formulaWidth(const FormulaRow& row)
{
    const QString width = row.width.trimmed();
    if (width.isEmpty() && row.field.trimmed().isEmpty())
        return 0;
    bool isNumber = false;
    const int value = width.toInt(&isNumber);
    if (!isNumber || value < 0 || value > widestCell || width.startsWith(u'+'))
        return std::nullopt;
    return value;
}

bool fitsAGroup(const QString& text)
{
    return !text.contains(u'(') && !text.contains(u')');
}

std::optional<QString> formulaCellText(const FormulaRow& row)
{
    if (!formulaWidth(row) || !fitsAGroup(row.field) || !fitsAGroup(row.suffix))
        return std::nullopt;
    return u'(' + row.field.trimmed() + ")(" + row.width.trimmed() + ")(" + row.suffix.trimmed() + u')';
}

std::optional<ItemFormulas> formulasOf(const FormulaRows& rows)
{
    ItemFormulas formulas;
    for (int place = 0; place < formulaRowCount; ++place) {
        const std::optional<QString> cell = formulaCellText(rows[place]);
        if (!cell)
            return std::nullopt;
        (place < cellsOfOne ? formulas.one : formulas.many) += *cell;
    }
    return formulas;
}

} // namespace morvel
