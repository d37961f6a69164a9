#pragma once

#include "core/db/read.h"
#include "core/db/value.h"
#include "core/records/printer_group.h"
#include "core/records/stored_color.h"

#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

// All geometry is in twips of the editor's area.

namespace morvel {

class Database;

/// The font of a level's table buttons.
struct TableFont {
    QString family;
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    bool underline = false;
    int color = 0; ///< blue-green-red

    bool operator==(const TableFont&) const = default;
};

/// A row of TBL_TISCH_EBENE: a room, the terrace, the bar.
struct Level {
    Id number = 0; ///< E_OID
    QString name;
    StoredColor color;
    QString picture; ///< path; "" for none
    bool stretchPicture = false;
    int position = 0;                                ///< E_SORT
    PrinterGroup startGroup = PrinterGroup::Kitchen; ///< E_MODE: the keys shown when a table opens
    bool takeAway = false;                           ///< E_TAXMODE
    std::optional<TableFont> font;                   ///< E_TEXT; nothing for the standard font
    std::vector<Id> operators;                       ///< E_PERSONAL: who may use it
    QSizeF size;                                     ///< of the area on which its tables were placed

    bool isOpenTo(Id personalId) const;
};

/// A row of TBL_EBENE_DETAILS: a table standing on a level.
struct PlacedTable {
    Id number = 0; ///< ED_OID: the table number, unique over all levels
    Id level = 0;  ///< the level's number
    QString name;
    StoredColor color;
    QRectF place; ///< ED_TEXT
};

/// In the order of their buttons.
std::vector<Level> allLevels(Database& db);

/// In the order in which they were placed.
std::vector<PlacedTable> tablesOfLevel(Database& db, Id level);
/// What tablesOfLevel reads.
Read tablesOfLevelRead(Id level);

/// Adds one without a number, changes any other. Both return its number.
Id storeLevel(Database& db, const Level& level);
Id storePlacedTable(Database& db, const PlacedTable& table);

/// Stores what the level's panel edits. A new level goes last, with the size it is given; an existing one keeps its
/// place and the size at which its tables were placed. Returns its number.
Id saveLevelProperties(Database& db, const Level& level);

/// Stores the level with its tables, as one: the level's row with the size of the area they were placed on, each
/// table, a new one taking its number, and the deletion of the removed ones. Throws when an order is open on one of
/// those. Returns the tables with their numbers.
std::vector<PlacedTable> saveLevelWithTables(Database& db, const Level& level, std::vector<PlacedTable> tables,
                                             const std::vector<Id>& removed = {});

/// Deletes the level with its tables and closes the gap in the order. Throws when an order is open on one of them.
void deleteLevel(Database& db, Id level);

/// Throws when an order is open on one of them.
void deleteTablesOfLevel(Database& db, Id level);

/// Swaps the level with the one before it (`steps` -1) or after it (1); nothing at either end.
void moveLevel(Database& db, Id level, int steps);

/// Gives the levels the places 0, 1, 2, … in their present order.
void renumberLevels(Database& db);

int countTablesOfLevel(Database& db, Id level);
bool isTableOfLevel(Database& db, Id level, Id table);

/// "" when there is no such level.
QString GetEbeneName(Database& db, Id level);

/// The table's name on its floor plan, or else its number.
QString GetEbeneDetailName(Database& db, Id table);

/// What `GetEbeneName` gives, of every level at once, by its number.
QHash<Id, QString> allLevelNames(Database& db);

/// The names of the tables on the floor plans, of every one at once, by its number; a table without one is missing.
QHash<Id, QString> allLevelTableNames(Database& db);

} // namespace morvel
