#include "register/order_entry/order_rows.h"

#include "core/language.h"
#include "core/records/line_extras.h"
#include "core/text_keys.h"

#include <map>

namespace morvel {

std::vector<OrderRow> rowsOfLine(const OrderLine& line, IngredientNames& names, RowDetail detail)
{
    std::vector<OrderRow> rows{{.kind = line.kind(), .text = line.name, .line = line, .amount = line.totalCents()}};

    const auto addUnder = [&](LineKind kind, const QString& text) {
        if (!text.isEmpty())
            rows.push_back({.kind = kind, .text = text, .line = line, .derived = true});
    };

    // One row per ingredient in the order of its row in the ingredient table, worded by its last mention.
    std::map<Id, IngredientChoice> lastMentions;
    for (const IngredientChoice& choice : readIngredientChoices(line.ingredients, line.surcharges))
        lastMentions[names.placeOf(choice.number)] = choice;
    for (const auto& [place, choice] : lastMentions)
        addUnder(LineKind::Ingredient, names.textOf(choice));
    for (const QString& dish : readSideDishes(line.sideDishes))
        addUnder(LineKind::SideDish, "BL: " + dish);
    if (detail == RowDetail::ExtrasAndTalonText)
        addUnder(LineKind::TalonText, line.talonText);
    return rows;
}

std::vector<OrderRow> extrasOfLine(const OrderLine& line, IngredientNames& names)
{
    std::vector<OrderRow> rows = rowsOfLine(line, names, RowDetail::Extras);
    rows.erase(rows.begin());
    return rows;
}

OrderRow discountRow(const QString& label, double percent, Cents discount)
{
    return {.kind = LineKind::CustomerDiscount,
            .text = label.trimmed() + ' ' + formatNumber(percent) + '%',
            .amount = -discount,
            .derived = true};
}

OrderRow discountRow(const Language& texts, double percent, Cents discount)
{
    return discountRow(texts.GetLangText(Text::CustomerDiscountLine), percent, discount);
}

} // namespace morvel
