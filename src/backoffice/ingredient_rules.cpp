#include "backoffice/ingredient_rules.h"

#include "core/amounts.h"
#include "core/services.h"

namespace morvel {

void saveIngredient(const Services& services, Ingredient ingredient, const QStringList& typedPrices)
{
    const bool isNew = ingredient.id == 0;
    QString action = (isNew ? "Zutat speichern: " : "Zutat ändern: ") + ingredient.name;
    // A box that is empty or holds no amount leaves its stored price as it was, even one this screen can't read.
    PriceColumns written;
    for (int i = 0; i < int(ingredient.prices.size()); ++i) {
        const QString typed = typedPrices.value(i);
        if (const std::optional<double> price = parseAmount(typed)) {
            written[std::size_t(i)] = ingredient.prices[i] != price;
            ingredient.prices[i] = price;
        }
        action += QString("| Preis %1 ").arg(i + 1) + typed;
    }
    if (isNew)
        insertIngredient(services, ingredient);
    else
        updateIngredient(services, ingredient, written);
    WriteAuswertung(services, action);
}

void removeIngredient(const Services& services, const Ingredient& ingredient)
{
    deleteIngredient(services.db, ingredient.id);
    WriteAuswertung(services, "Zutat löschen: " + ingredient.name);
}

} // namespace morvel
