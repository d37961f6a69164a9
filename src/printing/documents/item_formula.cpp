#include "printing/documents/item_formula.h"

#include "core/language.h"
#include "core/text_keys.h"
#include "printing/printer_text.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace morvel {

namespace {

constexpr int groupsPerCell = 3;

/// The one left-aligned cell is known by this word in every language.
constexpr QStringView articleField = u"Artikel";

struct FieldValue {
    QString word;
    QString value;
    bool isNumber = false;
};
using FieldValues = std::array<FieldValue, 6>;

QString shownPlu(const PrintRow& row)
{
    const LineKind kind = row.kind();
    const bool hasNone =
        kind == LineKind::Ingredient || kind == LineKind::FreeItem || kind == LineKind::CustomerDiscount;
    return hasNone ? QString() : withoutCommands(row.plu);
}

FieldValues valuesOf(const Language& texts, const PrintRow& row, const QString& vatOverride)
{
    return {{
        {texts.GetLangText(Text::FormulaPlu), shownPlu(row)},
        {texts.GetLangText(Text::FormulaArticle), withoutCommands(row.name)},
        {texts.GetLangText(Text::FormulaPrice), formatAmount(row.unitPrice), true},
        {texts.GetLangText(Text::FormulaVat), vatOverride.isEmpty() ? formatNumber(row.vatPercent) : vatOverride, true},
        {texts.GetLangText(Text::FormulaQuantity), formatNumber(row.quantity), true},
        {texts.GetLangText(Text::FormulaAmount), formatCents(row.total), true},
    }};
}

/// In one pass, so that an article called "Summe" keeps its name.
QString fillIn(QStringView pattern, const FieldValues& values)
{
    QString text;
    while (!pattern.isEmpty()) {
        const auto field = std::ranges::find_if(values, [&](const FieldValue& candidate) {
            return !candidate.word.isEmpty() && pattern.startsWith(candidate.word);
        });
        const bool found = field != values.end();
        text += found ? QStringView(field->value) : pattern.first(1);
        pattern = pattern.sliced(found ? field->word.size() : 1);
    }
    return text;
}

/// The cell's width, or more for a number that would lose digits.
qsizetype widthFor(const FormulaCell& cell, const FieldValues& values)
{
    const auto field = std::ranges::find(values, cell.field, &FieldValue::word);
    if (cell.width > 0 && !cell.field.isEmpty() && field != values.end() && field->isNumber)
        return std::max<qsizetype>(cell.width, field->value.size());
    return cell.width;
}

/// The cell's field words replaced by the row's values, padded or cut to its width. A number is never cut.
QString FormatBonField(const FormulaCell& cell, const FieldValues& values)
{
    const qsizetype width = widthFor(cell, values);
    const QString text = fillIn(QString(cell.field + cell.suffix), values).left(width);
    return cell.field == articleField ? u' ' + text.leftJustified(width) : text.rightJustified(width);
}

/// Full cells get a blank between them where two numbers would read as one.
void appendCell(QString& text, const QString& cell)
{
    if (!text.isEmpty() && !cell.isEmpty() && text.back().isDigit() && cell.front().isDigit())
        text += u' ';
    text += cell;
}

} // namespace

QString FormulaPiece(QString group)
{
    return group.remove(u'(').trimmed();
}

std::array<QString, 3> cellGroups(const QString& formula, int place)
{
    const QStringList groups = formula.split(u')').mid(place * groupsPerCell, groupsPerCell);
    return {FormulaPiece(groups.value(0)), FormulaPiece(groups.value(1)), FormulaPiece(groups.value(2))};
}

FormulaCell formulaCell(const QString& formula, int place)
{
    const auto [field, width, suffix] = cellGroups(formula, place);
    return {field, std::clamp(width.toInt(), 0, widestCell), suffix};
}

QString FormatBonLine(const Language& texts, const ItemFormulas& formulas, const PrintRow& row,
                      const QString& vatOverride)
{
    const FieldValues values = valuesOf(texts, row, vatOverride);
    const auto printedRow = [&](const QString& formula, int firstCell) {
        QString text;
        for (int place = firstCell; place < firstCell + cellsPerRow; ++place)
            appendCell(text, FormatBonField(formulaCell(formula, place), values));
        return text;
    };

    if (toUnits(row.quantity, 0) < 2)
        return printedRow(formulas.one, 0);
    const QString second = printedRow(formulas.many, cellsPerRow);
    return printedRow(formulas.many, 0) + (second.trimmed().isEmpty() ? "" : "\r\n") + second;
}

} // namespace morvel
