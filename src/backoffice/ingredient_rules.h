#pragma once

#include "core/records/ingredients.h"

#include <QStringList>

namespace morvel {

/// Adds an ingredient without an ID and changes any other. Of the four prices as they were typed, one that is empty or
/// no number leaves the ingredient's price as it is.
void saveIngredient(const Services& services, Ingredient ingredient, const QStringList& typedPrices);

/// Also one that open order lines refer to.
void removeIngredient(const Services& services, const Ingredient& ingredient);

} // namespace morvel
