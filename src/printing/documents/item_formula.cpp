#include "printing/documents/item_formula.h"

#include "core/language.h"
#include "core/plain_text.h"
#include "core/text_keys.h"
#include "printing/printer_text.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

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

FieldValues valuesOf(const std::array<QString, 6>& words, const PrintRow& row, const QString& vatOverride)
{
    return {{
        {words[0], shownPlu(row)},
        {words[1], oneLine(withoutCommands(row.name))},
        {words[2], formatAmount(row.unitPrice), true},
        {words[3], vatOverride.isEmpty() ? formatNumber(row.vatPercent) : vatOverride, true},
        {words[4], formatNumber(row.quantity), true},
        {words[5], formatCents(row.total), true},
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

/// A cell laid out: its text and the blanks on either side of it.
struct LaidCell {
    QString text;
    qsizetype before = 0;
    qsizetype after = 0;
    qsizetype suffixOverflow = 0; ///< characters of the suffix beyond the cell, at the end of the text

    QString joined() const { return QString(before, u' ') + text + QString(after, u' '); }
};

/// The cell's field words replaced by the row's values, padded or cut to its width. A number is never cut, and its
/// suffix is kept beyond the width for now: the row decides whether it has room for it.
LaidCell FormatBonField(const FormulaCell& cell, const FieldValues& values)
{
    const auto field = std::ranges::find(values, cell.field, &FieldValue::word);
    const bool isNumber = cell.width > 0 && !cell.field.isEmpty() && field != values.end() && field->isNumber;
    const QString whole = fillIn(QString(cell.field + cell.suffix), values);
    if (cell.field == articleField) {
        const QString text = whole.left(cell.width);
        return {.text = u' ' + text, .after = cell.width - text.size()};
    }
    if (!isNumber) {
        const QString text = whole.left(cell.width);
        return {.text = text, .before = cell.width - text.size()};
    }
    const qsizetype width = std::max<qsizetype>(cell.width, fillIn(cell.field, values).size());
    return {.text = whole,
            .before = std::max<qsizetype>(width - whole.size(), 0),
            .suffixOverflow = std::max<qsizetype>(whole.size() - width, 0)};
}

/// Takes up to `wanted` blanks of padding from the cells: first behind a left-aligned text, then before a
/// right-aligned one, where one blank stays to keep it apart. Returns how many it found.
qsizetype takePadding(std::vector<LaidCell>& cells, qsizetype wanted)
{
    qsizetype found = 0;
    for (LaidCell& cell : cells) {
        const qsizetype taken = std::min(cell.after, wanted - found);
        cell.after -= taken;
        found += taken;
    }
    for (LaidCell& cell : cells) {
        const qsizetype taken = std::clamp<qsizetype>(cell.before - 1, 0, wanted - found);
        cell.before -= taken;
        found += taken;
    }
    return found;
}

/// A suffix that sticks out of its cell ("1,5x" in three places) keeps its place when the blanks of the row make
/// room for it; otherwise the number goes first and the suffix is cut.
void makeRoomForSuffixes(std::vector<LaidCell>& cells)
{
    qsizetype wanted = 0;
    for (const LaidCell& cell : cells)
        wanted += cell.suffixOverflow;
    if (wanted == 0)
        return;
    std::vector<LaidCell> roomier = cells;
    if (takePadding(roomier, wanted) == wanted) {
        cells = std::move(roomier);
        return;
    }
    for (LaidCell& cell : cells)
        cell.text.chop(cell.suffixOverflow);
}

/// Full cells get a blank between them where two numbers would read as one, or a number and its minus sign.
void appendCell(QString& text, const QString& cell)
{
    const auto startsNumber = [](QChar first) { return first.isDigit() || first == u'-'; };
    if (!text.isEmpty() && !cell.isEmpty() && text.back().isDigit() && startsNumber(cell.front()))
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

ItemLayout::ItemLayout(const Language& texts, const ItemFormulas& formulas)
    : words{texts.GetLangText(Text::FormulaPlu),      texts.GetLangText(Text::FormulaArticle),
            texts.GetLangText(Text::FormulaPrice),    texts.GetLangText(Text::FormulaVat),
            texts.GetLangText(Text::FormulaQuantity), texts.GetLangText(Text::FormulaAmount)}
{
    for (int place = 0; place < cellsOfOne; ++place)
        one.push_back(formulaCell(formulas.one, place));
    for (int place = 0; place < cellsOfMany; ++place)
        many.push_back(formulaCell(formulas.many, place));
}

QString ItemLayout::line(const PrintRow& row, const QString& vatOverride) const
{
    const FieldValues values = valuesOf(words, row, vatOverride);
    const auto printedRow = [&](const std::vector<FormulaCell>& formula, int firstCell) {
        std::vector<LaidCell> cells;
        for (int place = firstCell; place < firstCell + cellsPerRow; ++place)
            cells.push_back(FormatBonField(formula[place], values));
        makeRoomForSuffixes(cells);
        QString text;
        for (const LaidCell& cell : cells)
            appendCell(text, cell.joined());
        return text;
    };

    if (toUnits(row.quantity, 0) < 2)
        return printedRow(one, 0);
    const QString second = printedRow(many, cellsPerRow);
    return printedRow(many, 0) + (second.trimmed().isEmpty() ? "" : "\r\n") + second;
}

QString FormatBonLine(const Language& texts, const ItemFormulas& formulas, const PrintRow& row,
                      const QString& vatOverride)
{
    return ItemLayout(texts, formulas).line(row, vatOverride);
}

} // namespace morvel
