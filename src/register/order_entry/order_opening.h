#pragma once

#include "core/records/floor_plans.h"
#include "core/records/open_tables.h"
#include "core/records/order_kind.h"
#include "core/records/printer_group.h"

#include <optional>

namespace morvel {

struct OpenOrder;
struct Register;

/// Gives the order the customer and discount that are stored on its table row. Without a row it keeps its own.
void readStoredCustomer(Database& db, OpenOrder& order);

// Each of the following makes an order the open one and tells on which keys the order view starts. Close the order
// before it first. When one throws, no order is open.

/// Opens a table of the numbered grid. Its row is stored with its first line.
PrinterGroup openNumberedTable(Register& reg, Id table);

/// Opens a table of a floor plan, whose key shows `keyCaption`.
PrinterGroup openPlacedTable(Register& reg, const Level& level, Id table, const QString& keyCaption);

/// The same two with the table's row as the tap has just read it, the order on it or none.
PrinterGroup openNumberedTable(Register& reg, Id table, const std::optional<OpenTable>& row);
PrinterGroup openPlacedTable(Register& reg, const Level& level, Id table, const QString& keyCaption,
                             const std::optional<OpenTable>& row);

/// Opens a new counter or take-away order under a number of its own. Throws when all numbers are taken.
PrinterGroup openNewOrder(Register& reg, OrderKind kind);

/// Opens one of the operator's parked orders; nothing when it was paid or handed over meanwhile.
std::optional<PrinterGroup> reopenParkedOrder(Register& reg, Id orderNumber);

} // namespace morvel
