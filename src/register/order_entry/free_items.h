#pragma once

#include "core/db/value.h"
#include "core/records/printer_group.h"
#include "core/records/vat.h"

#include <QString>

#include <vector>

namespace morvel {

class Database;
class Settings;

/// The VAT that a free item can have: the general rate, the reduced rate and "not taxable".
std::vector<Vat> freeItemVats(Database& db);

/// The name that a free item has until another is typed.
QString usualFreeItemName(const Settings& settings, PrinterGroup group);

/// A free item on a bill.
struct SoldFreeItem {
    Id id = 0; ///< of its sold line
    QString name;
};

/// Those sold so far in one group, by name.
std::vector<SoldFreeItem> soldFreeItems(Database& db, PrinterGroup group);

} // namespace morvel
