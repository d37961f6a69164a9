#include "core/records/floor_plans.h"

#include "core/amounts.h"
#include "core/records/stable_number.h"

#include <algorithm>

namespace morvel {

namespace {

constexpr const char* separator = "|#|";

double numberAt(const QStringList& elements, int position)
{
    return Value(elements.value(position)).number();
}

/// Older data spells a flag in German or as a number.
bool flagAt(const QStringList& elements, int position)
{
    const QString text = elements.value(position).trimmed().toLower();
    return text == "true" || text == "wahr" || text.toInt() != 0;
}

std::optional<TableFont> readFont(const QString& stored)
{
    if (stored.isEmpty())
        return std::nullopt;
    const QStringList elements = stored.split(separator);
    return TableFont{elements[0],         numberAt(elements, 1), flagAt(elements, 2),      flagAt(elements, 3),
                     flagAt(elements, 4), flagAt(elements, 5),   elements.value(6).toInt()};
}

QString fontText(const TableFont& font)
{
    QStringList elements{font.family, formatNumber(font.pointSize)};
    for (const bool flag : {font.bold, font.italic, font.strikeOut, font.underline})
        elements << (flag ? "True" : "False");
    return (elements << QString::number(font.color)).join(separator);
}

/// Stored as top, left, height, width.
QRectF readPlace(const QString& stored)
{
    const QStringList elements = stored.split(separator);
    return {numberAt(elements, 1), numberAt(elements, 0), numberAt(elements, 3), numberAt(elements, 2)};
}

QString placeText(const QRectF& place)
{
    QStringList elements;
    for (const double twips : {place.top(), place.left(), place.height(), place.width()})
        elements << formatNumber(twips);
    return elements.join(separator);
}

std::vector<Id> readOperators(const QString& stored)
{
    std::vector<Id> operators;
    for (const QString& entry : stored.split(u','))
        if (const std::optional<qint64> personalId = parseInteger(entry.trimmed()))
            operators.push_back(*personalId);
    return operators;
}

QString operatorsText(const std::vector<Id>& operators)
{
    QStringList entries;
    for (const Id personalId : operators)
        entries << QString::number(personalId);
    return entries.join(", ");
}

Level readLevel(const Row& row)
{
    return {.number = row["E_OID"].integer(),
            .name = row["E_NAME"].text(),
            .color = readColor(row["E_FARBE"]),
            .picture = row["E_BILD"].text(),
            .stretchPicture = row["E_BILDMODE"].flag(),
            .position = row["E_SORT"].toInt(),
            .startGroup = row["E_MODE"].flag() ? PrinterGroup::Counter : PrinterGroup::Kitchen,
            .takeAway = row["E_TAXMODE"].flag(),
            .font = readFont(row["E_TEXT"].text()),
            .operators = readOperators(row["E_PERSONAL"].text()),
            .size = {row["E_WIDTH"].number(), row["E_HEIGHT"].number()}};
}

PlacedTable readPlacedTable(const Row& row)
{
    return {.number = row["ED_OID"].integer(),
            .level = row["E_ID"].integer(),
            .name = row["ED_NAME"].text(),
            .color = readColor(row["ED_FARBE"]),
            .place = readPlace(row["ED_TEXT"].text())};
}

Id store(Database& db, const char* table, const char* numberColumn, Id number, const Fields& fields)
{
    if (number == 0)
        return insertWithStableNumber(db, table, numberColumn, fields);
    db.update(table, fields, QString(numberColumn) + " = ?", {number});
    return number;
}

} // namespace

bool Level::isOpenTo(Id personalId) const
{
    return std::ranges::find(operators, personalId) != operators.end();
}

std::vector<Level> allLevels(Database& db)
{
    return db.list("SELECT * FROM TBL_TISCH_EBENE ORDER BY E_SORT, E_ID", {}, readLevel);
}

std::vector<PlacedTable> tablesOfLevel(Database& db, Id level)
{
    return db.list("SELECT * FROM TBL_EBENE_DETAILS WHERE E_ID = ? ORDER BY ED_ID", {level}, readPlacedTable);
}

Id storeLevel(Database& db, const Level& level)
{
    return store(db, "TBL_TISCH_EBENE", "E_OID", level.number,
                 {{"E_NAME", level.name},
                  {"E_FARBE", colorText(level.color)},
                  {"E_BILD", level.picture},
                  {"E_BILDMODE", level.stretchPicture},
                  {"E_SORT", level.position},
                  {"E_MODE", level.startGroup == PrinterGroup::Counter},
                  {"E_TAXMODE", level.takeAway},
                  {"E_TEXT", level.font ? fontText(*level.font) : QString()},
                  {"E_PERSONAL", operatorsText(level.operators)},
                  {"E_WIDTH", level.size.width()},
                  {"E_HEIGHT", level.size.height()}});
}

Id storePlacedTable(Database& db, const PlacedTable& table)
{
    return store(db, "TBL_EBENE_DETAILS", "ED_OID", table.number,
                 {{"E_ID", table.level},
                  {"ED_NAME", table.name},
                  {"ED_FARBE", colorText(table.color)},
                  {"ED_TEXT", placeText(table.place)}});
}

QString GetEbeneName(Database& db, Id level)
{
    return db.value("SELECT E_NAME FROM TBL_TISCH_EBENE WHERE E_OID = ? ORDER BY E_ID", {level}).text();
}

QString GetEbeneDetailName(Database& db, Id table)
{
    const QString name =
        db.value("SELECT ED_NAME FROM TBL_EBENE_DETAILS WHERE ED_OID = ? ORDER BY ED_ID", {table}).text();
    return name.isEmpty() ? QString::number(table) : name;
}

} // namespace morvel
