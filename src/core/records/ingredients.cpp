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

QString checkValueOf(const Services& services, const QString& name)
{
    return services.cipher.checkValue(name, CipherKey::MasterData);
}

Fields fieldsOf(const Services& services, const Ingredient& ingredient, PriceColumns written = PriceColumns().set())
{
    Fields fields{{"Zutaten", ingredient.name},
                  {"ArtikelMode", ingredient.group},
                  {"Checkprotocol", checkValueOf(services, ingredient.name)}};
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

void sealIngredients(const Services& services)
{
    for (const Ingredient& ingredient : services.db.list("SELECT * FROM tbl_zutaten ORDER BY ID", {}, readIngredient)) {
        Fields fields{{"Checkprotocol", checkValueOf(services, ingredient.name)}};
        for (std::size_t i = 0; i < priceColumns.size(); ++i) {
            if (ingredient.prices[i])
                fields.push_back({priceColumns[i], formatFixed(*ingredient.prices[i], 2)});
        }
        services.db.update("tbl_zutaten", fields, "ID = ?", {ingredient.id});
    }
}

void deleteIngredient(Database& db, Id id)
{
    db.execute("DELETE FROM tbl_zutaten WHERE ID = ?", {id});
}

} // namespace morvel
