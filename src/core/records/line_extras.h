#pragma once

#include "core/db/value.h"

#include <QHash>
#include <QStringList>

#include <vector>

// How open and sold lines store their ingredients and side dishes. Nothing else takes these texts apart.

namespace morvel {

class Database;

/// The letter of an ingredient's code.
enum class IngredientUse : char { Without = 'a', Extra = 'b', Plain = 'c' };

/// One ingredient on a line.
struct IngredientChoice {
    IngredientUse use = IngredientUse::Plain;
    Id number = 0;        ///< the ingredient's zOrID
    double surcharge = 0; ///< per unit of the line

    bool operator==(const IngredientChoice&) const = default;
};
using IngredientChoices = std::vector<IngredientChoice>;

/// Reads the codes ("a12, b3"; the letter may also follow) with their surcharges ("0,00#1,50"), in stored order.
/// An unreadable code is left out, and a missing surcharge is 0.
IngredientChoices readIngredientChoices(const QString& codes, const QString& surcharges);

/// The two texts to store.
QString ingredientCodes(const IngredientChoices& choices);
QString ingredientSurcharges(const IngredientChoices& choices);

/// What the ingredients add to the unit price.
double surchargeTotal(const IngredientChoices& choices);

/// "ohne Zwiebeln", "extra Käse" or the name alone.
QString ingredientText(IngredientUse use, const QString& name);

/// Names the ingredients of many lines with one query, made when the first name is asked for.
class IngredientNames {
public:
    explicit IngredientNames(Database& db) : db(db) {}

    /// The ingredient's name; "" for one that has been deleted since.
    QString nameOf(Id number);

    /// As ingredientText has it; "" for a deleted ingredient.
    QString textOf(const IngredientChoice& choice);

    /// Where the ingredient stands among all, by the `ID` of its row: lists show a line's ingredients in this order.
    Id placeOf(Id number);

private:
    struct Named {
        QString name;
        Id place = 0;
    };
    const Named& find(Id number);

    Database& db;
    std::optional<QHash<Id, Named>> names;
};

/// The names in "Pommes##Salat".
QStringList readSideDishes(const QString& stored);

/// The text to store, cut to the 255 characters that a line keeps.
QString sideDishesText(const QStringList& names);

} // namespace morvel
