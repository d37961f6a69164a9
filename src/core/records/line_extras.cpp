#include "core/records/line_extras.h"

#include "core/amounts.h"
#include "core/db/database.h"

namespace morvel {

namespace {

constexpr const char* sideDishSeparator = "##";
constexpr int sideDishesLimit = 255;

bool isUseLetter(QChar letter)
{
    return letter >= u'a' && letter <= u'c';
}

std::optional<IngredientChoice> readCode(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    const bool letterFirst = isUseLetter(code.front());
    const QChar letter = letterFirst ? code.front() : code.back();
    const std::optional<qint64> number = parseInteger(letterFirst ? code.mid(1) : code.chopped(1));
    if (!isUseLetter(letter) || !number)
        return std::nullopt;
    return IngredientChoice{static_cast<IngredientUse>(letter.toLatin1()), *number};
}

} // namespace

IngredientChoices readIngredientChoices(const QString& codes, const QString& surcharges)
{
    const QStringList entries = QString(codes).remove(u' ').split(u',');
    const QStringList amounts = surcharges.split(u'#');
    IngredientChoices choices;
    for (qsizetype position = 0; position < entries.size(); ++position) {
        if (std::optional<IngredientChoice> choice = readCode(entries[position])) {
            choice->surcharge = parseAmount(amounts.value(position)).value_or(0);
            choices.push_back(*choice);
        }
    }
    return choices;
}

QString ingredientCodes(const IngredientChoices& choices)
{
    QStringList codes;
    for (const IngredientChoice& choice : choices)
        codes << QChar(static_cast<char>(choice.use)) + QString::number(choice.number);
    return codes.join(", ");
}

QString ingredientSurcharges(const IngredientChoices& choices)
{
    QStringList amounts;
    for (const IngredientChoice& choice : choices)
        amounts << formatAmount(choice.surcharge);
    return amounts.join(u'#');
}

double surchargeTotal(const IngredientChoices& choices)
{
    Cents total = 0;
    for (const IngredientChoice& choice : choices)
        total += toCents(choice.surcharge);
    return fromCents(total);
}

QString ingredientText(IngredientUse use, const QString& name)
{
    switch (use) {
    case IngredientUse::Without: return "ohne " + name;
    case IngredientUse::Extra: return "extra " + name;
    case IngredientUse::Plain: break;
    }
    return name;
}

const IngredientNames::Named& IngredientNames::find(Id number)
{
    if (!names) {
        QHash<Id, Named> loaded;
        // Newest first, so that the oldest of two rows with one number has the last word.
        db.forEach("SELECT zOrID, Zutaten, ID FROM tbl_zutaten ORDER BY ID DESC", {}, [&](const Row& row) {
            loaded.insert(row.at(0).integer(), {row.at(1).text(), row.at(2).integer()});
        });
        names = loaded;
    }
    static const Named missing;
    const auto found = names->constFind(number);
    return found == names->cend() ? missing : *found;
}

QString IngredientNames::nameOf(Id number)
{
    return find(number).name;
}

Id IngredientNames::placeOf(Id number)
{
    return find(number).place;
}

QString IngredientNames::textOf(const IngredientChoice& choice)
{
    const QString name = nameOf(choice.number);
    return name.isEmpty() ? name : ingredientText(choice.use, name);
}

QStringList readSideDishes(const QString& stored)
{
    // An empty part is a side dish too: lists and slips show it as such.
    return stored.isEmpty() ? QStringList() : stored.split(sideDishSeparator);
}

QString sideDishesText(const QStringList& names)
{
    return names.join(sideDishSeparator).left(sideDishesLimit);
}

} // namespace morvel
