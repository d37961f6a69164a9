#include "register/order_handling/item_move.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/line_extras.h"
#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "fiscal/journal/order_journal.h"
#include "register/order_entry/marked_rows.h"
#include "register/order_entry/register.h"

#include <algorithm>
#include <cmath>

namespace morvel {
namespace {

bool isWholeUnits(const OrderLine& line)
{
    return line.quantity >= 1 && line.quantity == std::floor(line.quantity);
}

/// The row's line as it is stored now.
OrderLine storedLineOf(Database& db, const MarkRow& row)
{
    const std::optional<OrderLine> line = findOrderLine(db, row.line.id);
    const bool stillThere = line && (isWholeUnits(row.line) ? line->quantity >= 1 : line->quantity == row.quantity);
    if (!stillThere)
        throw Failure("Die Position \"" + row.text + "\" wurde inzwischen geändert. Es wurde nichts umgebucht.");
    return *line;
}

/// Takes one unit off the line. It is one that was printed while the line has any, so that none is printed twice.
OrderLine takeUnit(OrderLine& line)
{
    OrderLine unit = line;
    unit.quantity = 1;
    unit.sentQuantity = std::clamp(line.sentQuantity, 0.0, 1.0);
    unit.talonQuantity = std::clamp(line.talonQuantity, 0.0, 1.0);
    line.quantity -= 1;
    line.sentQuantity = std::clamp(line.sentQuantity - 1, 0.0, line.quantity);
    line.talonQuantity = std::clamp(line.talonQuantity - 1, 0.0, line.quantity);
    return unit;
}

/// The source order signs what leaves it, the target what comes in, each under its own number.
void moveRow(const Till& till, const MarkRow& row, Id targetOrder)
{
    Database& db = till.db;
    OrderLine source = storedLineOf(db, row);
    const bool leavesRest = source.quantity > row.quantity;
    OrderLine moved = leavesRest ? takeUnit(source) : source;
    signLineChange(till, source, -moved.quantity);
    moved.orderNumber = targetOrder;
    insertOrderLine(db, moved);
    signLineChange(till, moved, moved.quantity);
    if (leavesRest)
        updateOrderLine(db, source);
    else
        deleteOrderLine(db, source);
}

void occupyTarget(Register& reg, const MoveTarget& target)
{
    if (findOpenOrder(reg.db, target.table))
        return markOrderActive(reg.db, target.table);
    registerOpenOrder(reg);
    OpenTable row = findOpenOrder(reg.db, reg.order.lngBonID).value();
    row.orderNumber = row.table = target.table;
    row.level = target.level;
    row.kind = OrderKind::Table;
    row.alias = GetFreeTischAlias(reg.db, OrderKind::Table);
    insertOpenTable(reg.db, row);
}

} // namespace

void noteMoveSource(const Register& reg)
{
    reg.db.execute("UPDATE tbl_BonNr_temp SET tpBonNr = ?", {reg.order.lngBonID});
}

void LoadUmbuchenGrid(const Register& reg, MarkedRows& grid)
{
    grid.clear();
    std::vector<OrderLine> lines = linesOfOrder(reg.db, reg.order.lngBonID);
    std::erase_if(lines, [](const OrderLine& line) { return isExtra(line.kind()); });
    IngredientNames names(reg.db);
    for (const OrderLine& line : lines) {
        const bool inUnits = isWholeUnits(line);
        for (qint64 left = inUnits ? toUnits(line.quantity, 0) : 1; left > 0; --left) {
            grid.addLine(line, inUnits ? 1 : line.quantity, false);
            grid.addExtras(line, names);
        }
    }
    grid.addDiscount(lines, reg.order.dblKRabatt);
}

void MoveMarkedItems(Register& reg, const std::vector<MarkRow>& rows, const MoveTarget& target)
{
    Transaction transaction(reg.db);
    requireRight(reg, Right::MoveItems);
    occupyTarget(reg, target);
    for (const MarkRow& row : rows)
        moveRow(reg, row, target.table);
    if (!orderHasLines(reg.db, reg.order.lngBonID)) {
        deleteOrderIfEmpty(reg.db, reg.order.lngBonID);
        endOrderJournal(reg, reg.order.lngBonID);
    }
    WriteAuswertung(reg, "Bestellung umsetzen");
    transaction.commit();
}

} // namespace morvel
