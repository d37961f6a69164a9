#include "core/records/ingredients.h"

#include "core/amounts.h"
#include "core/failure.h"
#include "core/records/stable_number.h"
#include "core/services.h"

namespace morvel {

namespace {

constexpr std::array priceColumns{"Preis1", "Preis2", "Preis3", "Preis4"};

Ingredient readIngredient(const Row& row)
{
    Ingredient ingredient{.id = row["ID"].integer(),
                          .number = row["zOrID"].integer(),
                          .name = row["Zutaten"].text(),
                          .group = row["ArtikelMode"].as<PrinterGroup>()};
    for (std::size_t i = 0; i < priceColumns.size(); ++i)
        ingredient.prices[i] = parseAmount(row[priceColumns[i]].text());
    return ingredient;
}

Fields fieldsOf(const Services& services, const Ingredient& ingredient, PriceColumns written = PriceColumns().set())
{
    Fields fields{{"Zutaten", ingredient.name},
                  {"ArtikelMode", ingredient.group},
                  {"Checkprotocol", services.cipher.checkValue(ingredient.name, CipherKey::MasterData)}};
    for (std::size_t i = 0; i < priceColumns.size(); ++i) {
        if (!written[i])
            continue;
        const std::optional<double> price = ingredient.prices[i];
        fields.push_back({priceColumns[i], price ? Value(formatFixed(*price, 2)) : Value()});
    }
    return fields;
}

} // namespace

std::vector<Ingredient> ingredientsOf(Database& db, PrinterGroup group)
{
    return db.list("SELECT * FROM tbl_zutaten WHERE ArtikelMode = ? ORDER BY ID", {group}, readIngredient);
}

Id insertIngredient(const Services& services, const Ingredient& ingredient)
{
    return insertWithStableNumber(services.db, "tbl_zutaten", "zOrID", fieldsOf(services, ingredient));
}

void updateIngredient(const Services& services, const Ingredient& ingredient, PriceColumns written)
{
    if (services.db.update("tbl_zutaten", fieldsOf(services, ingredient, written), "ID = ?", {ingredient.id}) == 0)
        throw Failure("Die Zutat wurde inzwischen gelöscht.");
}

void deleteIngredient(Database& db, Id id)
{
    db.execute("DELETE FROM tbl_zutaten WHERE ID = ?", {id});
}

} // namespace morvel
