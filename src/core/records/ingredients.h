#pragma once

#include "core/db/value.h"
#include "core/records/printer_group.h"

#include <QString>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// A row of tbl_zutaten: something that a guest can have added to a dish or left out of it.
struct Ingredient {
    Id id = 0;
    Id number = 0;                               ///< zOrID: the stable number that order lines store
    QString name;                                ///< Zutaten
    std::array<std::optional<double>, 4> prices; ///< Preis1 to Preis4; nothing for one never set
    PrinterGroup group = PrinterGroup::Kitchen;  ///< ArtikelMode
};

/// In ID order.
std::vector<Ingredient> ingredientsOf(Database& db, PrinterGroup group);

/// Which of the four prices a write stores; the others keep what the row holds.
using PriceColumns = std::bitset<4>;

/// Both write the check value too. The insert returns the new stable number.
Id insertIngredient(const Services& services, const Ingredient& ingredient);
void updateIngredient(const Services& services, const Ingredient& ingredient,
                      PriceColumns written = PriceColumns().set());

/// Makes every row's check value anew from its name, whatever its group, and writes each price that reads as an
/// amount as the screens write it; a price that reads as none stays as it is stored.
void sealIngredients(const Services& services);

/// Order lines that name it keep its number.
void deleteIngredient(Database& db, Id id);

} // namespace morvel
