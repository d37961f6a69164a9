#pragma once

#include "fiscal/journal/order_journal.h"
#include "fiscal/till.h"
#include "printing/devices.h"
#include "register/order_entry/open_order.h"

namespace morvel {

/// What the operations of the order screen work with: the till, its printers and display, and the open order.
struct Register : Till {
    Devices& devices;
    OpenOrder& order;
};

/// Ends the open order on this register: frees its table when it has no lines, and forgets number, caption, customer
/// and voucher. The order is forgotten even when freeing the table fails, which then throws.
void closeOrder(Register& reg);

/// Frees the table of an order that has no lines. A main register then tells its peers which tables are open, so call
/// it outside any transaction.
void ReleaseTischIfEmpty(const Services& services, Id orderNumber);

/// Stores the open order's `tbl_tische` row unless it has one; call it inside the transaction that adds a line.
/// Marks the order as holding lines.
void registerOpenOrder(Register& reg);

/// The same with what was read of the row, which it keeps up to date.
void registerOpenOrder(Register& reg, OrderFacts& facts);

} // namespace morvel
