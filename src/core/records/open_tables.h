#pragma once

#include "core/db/read.h"
#include "core/db/value.h"
#include "core/records/operator_code.h"
#include "core/records/order_kind.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// A row of tbl_tische: an open order of any kind, or, without an order number, a reservation.
struct OpenTable {
    Id id = 0;
    Id orderNumber = 0;               ///< BonNr; a table's order has the table's number
    Id level = 0;                     ///< EbeneID; 0 in the numbered grid
    Id table = 0;                     ///< TischNr; the order number for counter and take-away orders
    int alias = 0;                    ///< TischAlias: the short number that the waiter sees
    OrderKind kind = OrderKind::None; ///< settMode
    bool active = false;              ///< aktive: a line has been booked
    OperatorCode holder = 0;          ///< PersonalID; an order terminal stores the bare number
    QString registerId;               ///< KassenID; "0" for an order terminal
    QDateTime opened;                 ///< Datum
    Id customerId = 0;                ///< KundenNr
    double discountPercent = 0;       ///< KundenRabatt
    QDateTime reservedFrom;           ///< ReservVon
    QDateTime reservedUntil;          ///< ReservBis; may be invalid
    QString reservedFor;              ///< ReservName
    QString reservedCustomer;         ///< ReservKID: an oKID as text

    bool isReservation() const { return orderNumber == 0; }

    /// The holder's PersonalID, whichever register holds the order.
    Id holderPersonalId() const { return StripKassenPrefix(registerId, holder); }

    bool operator==(const OpenTable&) const = default;
};

/// For queries of one's own that select whole rows of tbl_tische.
OpenTable readOpenTable(const Row& row);

/// The orders and reservations of all registers, oldest first: all that a table map needs, in one query.
std::vector<OpenTable> allOpenTables(Database& db);
/// What allOpenTables reads.
Read allOpenTablesRead();

/// This register's orders that have lines, oldest first.
std::vector<OpenTable> openOrdersOfRegister(const Services& services);
int CountOpenTische(const Services& services);

/// Neither ever finds a reservation.
std::optional<OpenTable> findOpenOrder(Database& db, Id orderNumber);
/// What findOpenOrder reads.
Read openOrderRead(Id orderNumber);
std::optional<OpenTable> findOrderAtTable(Database& db, Id table, Id level);

bool IsTischBelegt(Database& db, Id table, Id level);

/// 0 when there is no such order.
int GetTischAlias(Database& db, Id orderNumber);
double GetTischKundenRabatt(Database& db, Id orderNumber);

/// The smallest of 1 to 1000 that no order of this kind has as its alias; 0 when all are taken.
int GetFreeTischAlias(Database& db, OrderKind kind);

/// The first number made of the prefix and 1 to 1000 that is neither an open order's nor a table's; 0 when all are
/// taken. Open the order in the same transaction.
Id GetFreeBonNrWithPrefix(const Services& services, const QString& prefix);

/// Where an order is opened.
struct OrderPlace {
    Id orderNumber = 0;
    Id table = 0;
    Id level = 0;
    OrderKind kind = OrderKind::Table;
};

/// The row of an order, still without lines, for the logged-in operator on this register, with the first free alias
/// of its kind; not stored yet.
OpenTable newOpenTable(const Services& services, const OrderPlace& place);

/// Opens an order, still without lines, for the logged-in operator on this register. Throws when its number is taken.
OpenTable InsertTisch(const Services& services, const OrderPlace& place);

/// Adds the row as it is given, and returns its ID.
Id insertOpenTable(Database& db, const OpenTable& row);

/// The same for a row whose ID nobody needs: inside a transaction it goes with the next statement.
void insertOpenTableLater(Database& db, const OpenTable& row);

/// Writes the whole row, so read it in the same transaction.
void updateOpenTable(Database& db, const OpenTable& row);

/// The order has lines now. Inside a transaction it goes with the next statement.
void markOrderActive(Database& db, Id orderNumber);

/// Frees the table of an order without lines, on whichever register; its reservations stay.
void deleteOrderIfEmpty(Database& db, Id orderNumber);

/// Removes this register's orders that never got a line, and its reservations that have begun or ended.
void DeleteExpiredReservations(const Services& services);

/// The reservations of all registers, the latest start first.
std::vector<OpenTable> allReservations(Database& db);

void deleteReservation(Database& db, Id id);

/// The orders that an operator holds, oldest first.
std::vector<OpenTable> ordersHeldBy(Database& db, OperatorCode holder);

/// Gives an order, and the lines that the logged-in operator booked, to another holder, unless it is someone else's
/// by now. Call it inside a transaction.
void passOrderOn(const Services& services, Id orderNumber, OperatorCode holder, const QString& registerId);

/// Makes the logged-in operator on this register the holder of a table and of its lines, all or nothing.
void takeOverTable(const Services& services, Id table);

/// The same for the order that the operator was shown (nothing for none), refused when it has been paid or the table
/// holds another order by now.
void takeOverSeenOrder(const Services& services, Id table, const std::optional<OpenTable>& seen);

enum class OnFloorPlan { Included, LeftOut };

/// The logged-in operator's orders that have lines, oldest first.
std::vector<OpenTable> activeOrdersOfOperator(const Services& services, OnFloorPlan onPlan);
/// What activeOrdersOfOperator reads.
Read activeOrdersOfOperatorRead(const Services& services, OnFloorPlan onPlan);

} // namespace morvel
