#pragma once

#include "core/amounts.h"
#include "core/records/open_tables.h"

#include <QString>

#include <vector>

namespace morvel {

struct Register;
struct Services;

/// Whose open orders are listed. The first two take the orders that have lines; `EveryOrder` also those opened
/// without any, of every register.
enum class OrderScope { ThisRegister, AllRegisters, EveryOrder };

/// An open order, named for the list of open orders.
struct ListedOrder {
    OpenTable order;
    int position = 0; ///< in its list, from 1
    QString area;
    QString table;
    Cents total = 0;
    QString holderLogin; ///< of the operator who holds it, whichever register that is on
};

/// How a listed order's area and table are named.
enum class OrderPlaces {
    /// A counter or take-away order by its own short number, as the register's dialog shows it.
    OwnNumbers,
    /// As the order stands: on floor plans the level and the table, whatever the order's kind; in the numbered grid
    /// "Tische" and the table, and an order at table 0 by its kind alone. The office's start pages show them so.
    Stored,
};

/// Oldest first.
std::vector<ListedOrder> LoadOpenOrderList(const Services& services, OrderScope scope,
                                           OrderPlaces places = OrderPlaces::OwnNumbers);

/// Books each order as a cash bill of its own, without a receipt, and frees its table. It stops at the first that
/// fails, which stays as it was. An order that has ended since it was listed is passed over.
void settleOrders(Register& reg, const std::vector<ListedOrder>& orders);

} // namespace morvel
