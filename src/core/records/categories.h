#pragma once

#include "core/db/read.h"
#include "core/db/steady_read.h"
#include "core/db/value.h"
#include "core/records/printer_group.h"
#include "core/records/stored_color.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// A slot of tbl_kategorien ("Warengruppe"). Slots are never removed; one without a name is free.
struct Category {
    Id id = 0;
    QString name; ///< Catname
    StoredColor color;
    int position = 0;                           ///< Index: the place among the keys of its group
    PrinterGroup group = PrinterGroup::Kitchen; ///< Mode

    bool isFree() const { return name.trimmed().isEmpty(); }
};

std::optional<Category> findCategory(Database& db, Id id);

/// The slots of a group, free ones too, in the order of the register's keys.
std::vector<Category> categoriesOf(Database& db, PrinterGroup group);
/// What categoriesOf reads.
Read categoriesRead(PrinterGroup group);

/// Both groups in ID order, with and without the free slots.
std::vector<Category> allCategories(Database& db);
/// Every slot, in the order of the catalogue screen.
std::vector<Category> categoriesInListOrder(Database& db);
std::vector<Category> namedCategories(Database& db);

/// A category's name, bound to its ID.
inline constexpr SteadyRead categoryNameRead("SELECT Catname FROM tbl_kategorien WHERE ID = ?");

/// "" when there is none.
QString GetKategorieName(Database& db, Id id);
/// For a transaction that has read the name along with other things.
void knowKategorieName(Database& db, Id id, const Value& name);

/// The slot on the group's first key; 0 when there is none.
Id GetFirstKategorieOfMode(Database& db, PrinterGroup group);

/// Both write the check value too. The insert returns the new slot's ID.
Id insertCategory(const Services& services, const Category& category);
void updateCategory(const Services& services, const Category& category);

/// Takes name and colour off the slot.
void freeCategorySlot(Database& db, Id id);

} // namespace morvel
