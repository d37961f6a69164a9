#include "core/records/floor_plans.h"

#include "core/amounts.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/stable_number.h"

#include <algorithm>
#include <functional>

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

/// A table number must not be that of an open order either: a counter order's number can equal a table's.
bool heldByAnOrder(Database& db, Id number)
{
    return db.exists("SELECT 1 FROM tbl_tische WHERE BonNr <> 0 AND (BonNr = ? OR TischNr = ?) LIMIT 1",
                     {number, number});
}

Id store(Database& db, const char* table, const char* numberColumn, Id number, const Fields& fields,
         const NumberTaken& alsoTaken = {})
{
    if (number == 0)
        return insertWithStableNumber(db, table, numberColumn, fields, alsoTaken);
    db.update(table, fields, QString(numberColumn) + " = ?", {number});
    return number;
}

Fields propertiesOf(const Level& level)
{
    return {{"E_NAME", level.name},
            {"E_FARBE", colorText(level.color)},
            {"E_BILD", level.picture},
            {"E_BILDMODE", level.stretchPicture},
            {"E_MODE", level.startGroup == PrinterGroup::Counter},
            {"E_TAXMODE", level.takeAway},
            {"E_TEXT", level.font ? fontText(*level.font) : QString()},
            {"E_PERSONAL", operatorsText(level.operators)}};
}

Fields sizeOf(const Level& level)
{
    return {{"E_WIDTH", level.size.width()}, {"E_HEIGHT", level.size.height()}};
}

Fields operator+(Fields first, const Fields& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Throws, naming the table, when an order of any register is open on one of the level's tables that `doomed` picks.
void refuseWhileOrdersAreOpen(Database& db, Id level, const std::function<bool(Id table)>& doomed)
{
    db.forEach("SELECT D.ED_OID, D.ED_NAME FROM TBL_EBENE_DETAILS D INNER JOIN tbl_tische T ON T.TischNr = D.ED_OID "
               "AND T.EbeneID = D.E_ID WHERE D.E_ID = ? AND T.BonNr <> 0 ORDER BY D.ED_ID",
               {level}, [&](const Row& row) {
                   if (doomed(row["ED_OID"].integer()))
                       throw Failure(QString("An Tisch \"%1\" ist noch eine Bestellung offen. Rechnen Sie sie zuerst "
                                             "ab, dann kann er gelöscht werden.")
                                         .arg(row["ED_NAME"].text()));
               });
}

int levelCount(Database& db)
{
    return db.value("SELECT COUNT(*) FROM TBL_TISCH_EBENE").toInt();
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
    const Read read = tablesOfLevelRead(level);
    return db.list(read.sql, read.values, readPlacedTable);
}

Read tablesOfLevelRead(Id level)
{
    return {"SELECT * FROM TBL_EBENE_DETAILS WHERE E_ID = ? ORDER BY ED_ID", {level}};
}

Id storeLevel(Database& db, const Level& level)
{
    return store(db, "TBL_TISCH_EBENE", "E_OID", level.number,
                 propertiesOf(level) + Fields{{"E_SORT", level.position}} + sizeOf(level));
}

Id storePlacedTable(Database& db, const PlacedTable& table)
{
    return store(db, "TBL_EBENE_DETAILS", "ED_OID", table.number,
                 {{"E_ID", table.level},
                  {"ED_NAME", table.name},
                  {"ED_FARBE", colorText(table.color)},
                  {"ED_TEXT", placeText(table.place)}},
                 [&db](Id number) { return heldByAnOrder(db, number); });
}

Id saveLevelProperties(Database& db, const Level& level)
{
    if (level.number != 0)
        return store(db, "TBL_TISCH_EBENE", "E_OID", level.number, propertiesOf(level));
    Transaction transaction(db);
    const Id number = store(db, "TBL_TISCH_EBENE", "E_OID", 0,
                            propertiesOf(level) + Fields{{"E_SORT", levelCount(db)}} + sizeOf(level));
    transaction.commit();
    return number;
}

std::vector<PlacedTable> saveLevelWithTables(Database& db, const Level& level, std::vector<PlacedTable> tables,
                                             const std::vector<Id>& removed)
{
    Transaction transaction(db);
    const Id number = level.number == 0 ? saveLevelProperties(db, level) : level.number;
    db.update("TBL_TISCH_EBENE", propertiesOf(level) + sizeOf(level), "E_OID = ?", {number});
    refuseWhileOrdersAreOpen(db, number, [&](Id table) { return std::ranges::find(removed, table) != removed.end(); });
    for (const Id table : removed)
        db.execute("DELETE FROM TBL_EBENE_DETAILS WHERE E_ID = ? AND ED_OID = ?", {number, table});
    for (PlacedTable& table : tables) {
        table.level = number;
        const bool stored =
            table.number != 0 &&
            db.exists("SELECT 1 FROM TBL_EBENE_DETAILS WHERE E_ID = ? AND ED_OID = ? LIMIT 1", {number, table.number});
        if (!stored)
            table.number = 0;
        table.number = storePlacedTable(db, table);
    }
    transaction.commit();
    return tables;
}

void deleteLevel(Database& db, Id level)
{
    Transaction transaction(db);
    refuseWhileOrdersAreOpen(db, level, [](Id) { return true; });
    db.execute("DELETE FROM TBL_TISCH_EBENE WHERE E_OID = ?", {level});
    db.execute("DELETE FROM TBL_EBENE_DETAILS WHERE E_ID = ?", {level});
    renumberLevels(db);
    transaction.commit();
}

void deleteTablesOfLevel(Database& db, Id level)
{
    Transaction transaction(db);
    refuseWhileOrdersAreOpen(db, level, [](Id) { return true; });
    db.execute("DELETE FROM TBL_EBENE_DETAILS WHERE E_ID = ?", {level});
    transaction.commit();
}

void moveLevel(Database& db, Id level, int steps)
{
    Transaction transaction(db);
    std::vector<Level> levels = allLevels(db);
    const auto moved = std::ranges::find(levels, level, &Level::number);
    const auto place = moved - levels.begin();
    if (moved != levels.end() && place + steps >= 0 && place + steps < qsizetype(levels.size())) {
        std::swap(levels[place], levels[place + steps]);
        for (int position = 0; position < int(levels.size()); ++position)
            db.update("TBL_TISCH_EBENE", {{"E_SORT", position}}, "E_OID = ?", {levels[position].number});
    }
    transaction.commit();
}

void renumberLevels(Database& db)
{
    Transaction transaction(db);
    int position = 0;
    for (const Level& level : allLevels(db))
        db.update("TBL_TISCH_EBENE", {{"E_SORT", position++}}, "E_OID = ?", {level.number});
    transaction.commit();
}

int countTablesOfLevel(Database& db, Id level)
{
    return db.value("SELECT COUNT(*) FROM TBL_EBENE_DETAILS WHERE E_ID = ?", {level}).toInt();
}

bool isTableOfLevel(Database& db, Id level, Id table)
{
    return db.exists("SELECT 1 FROM TBL_EBENE_DETAILS WHERE E_ID = ? AND ED_OID = ? LIMIT 1", {level, table});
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

namespace {

/// The name of each number that a lookup of the number alone finds: that of its row with the lowest key, read last.
QHash<Id, QString> firstNames(Database& db, const QString& sql)
{
    QHash<Id, QString> names;
    db.forEach(sql, {}, [&](const Row& row) { names.insert(row.at(0).integer(), row.at(1).text()); });
    return names;
}

} // namespace

QHash<Id, QString> allLevelNames(Database& db)
{
    return firstNames(db, "SELECT E_OID, E_NAME FROM TBL_TISCH_EBENE WHERE E_OID IS NOT NULL ORDER BY E_ID DESC");
}

QHash<Id, QString> allLevelTableNames(Database& db)
{
    QHash<Id, QString> names =
        firstNames(db, "SELECT ED_OID, ED_NAME FROM TBL_EBENE_DETAILS WHERE ED_OID IS NOT NULL ORDER BY ED_ID DESC");
    names.removeIf([](const auto& name) { return name.value().isEmpty(); });
    return names;
}

} // namespace morvel
