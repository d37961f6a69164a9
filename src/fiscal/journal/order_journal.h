#pragma once

#include "core/db/steady_read.h"
#include "core/db/value.h"
#include "fiscal/till.h"
#include "fiscal/tse/process.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What the journal records of an order before it is paid. Each operation is one transaction, meant to run inside the
// one that changes the order, and writes the order's head first when it has no open one.

namespace morvel {

struct OrderLine;
class Transaction;

/// BON_TYP of an order's head while the order is open.
inline constexpr const char* orderJournalType = "AVBestellung";

/// What booking on an order needs to know of it, read in one statement with what no other register changes while this
/// one holds the write turn: the open period, the line's category name, the TSE's ID and the register's serial number,
/// whose readers then find them known. Read it inside the booking's transaction.
struct OrderFacts {
    Id headPeriod = 0;               ///< Z_NR of the order's open journal head; 0 when it has none
    std::optional<bool> tableActive; ///< `aktive` of its table row; nothing when it has none
    Id customerId = 0;               ///< of its table row
    QString operatorLogin;           ///< of the logged-in operator
    Id nextLineId = 0;               ///< the ID of the order's next line, when it was asked for
};

/// With `drawsLineId` it also draws the ID of a line that the transaction is about to write.
OrderFacts readOrderFacts(const Till& till, Id orderNumber, Id categoryId, bool drawsLineId = false);

/// A query that gives one row at most, in two parts, with the category of the line to be booked in a column.
struct RowBeside {
    QString columns;  ///< behind "SELECT "
    QString rest;     ///< from " FROM" on
    Values values;    ///< of the rest
    QString category; ///< the column that names the category
};

/// `readOrderFacts` with that query's row in the same statement, for a line whose category it names. `use` gets the
/// row; nothing is read when the query finds none.
std::optional<OrderFacts> readOrderFactsBeside(const Till& till, Id orderNumber, const RowBeside& beside,
                                               const std::function<void(const Row&)>& use, bool drawsLineId);

/// Records a line just stored: an article or free item gets its position and is signed, a voucher gets its position,
/// a text nothing.
void journalOrderLine(const Till& till, const OrderLine& line);

/// The same with the facts read in the same transaction, since when nothing but the line and its table row was
/// written; the caller keeps their customer up to date with the table row.
void journalOrderLine(const Till& till, const OrderLine& line, const OrderFacts& facts);

/// Signs a process of the order and records the outcome, also when nothing could be signed.
void TSESignVorgang(const Till& till, const Process& process, Id orderNumber);

/// Signs a change of the line's quantity under its order, as its booking was signed: `change` units at its price,
/// negative for a decrease. Text and voucher lines were never signed and sign nothing.
void signLineChange(const Till& till, const OrderLine& line, double change);

/// Puts the customer on the order's head, writes its discount position and signs the discount.
void journalOrderCustomer(const Till& till, Id orderNumber, Id customerId, double discountPercent);

/// Takes customer and discount position away again, and signs that.
void journalOrderCustomerRemoved(const Till& till, Id orderNumber);

/// Gives the order's rows their final BON_ID, so that the table's next order starts afresh. Call it last whenever an
/// order ends: its last line voided or moved away, its empty table released. SaveBon does so itself. An order
/// without rows is left alone, at the cost of one query.
void endOrderJournal(const Services& services, Id orderNumber);

/// The same inside a transaction that has found the order's journal open and drawn its final BON_ID, and knows
/// whether any of its positions are left.
void endOpenOrderJournal(const Services& services, Id orderNumber, const QString& finalId, bool positionsLeft);

/// The same for all orders of the period, before it is sealed. Those that go on get a new head with their next row.
/// Returns the final BON_IDs given, drawn together.
std::vector<QString> endAllOrderJournals(Transaction& transaction, const Services& services, Id period);

/// When an order's journal began, bound to its open BON_ID.
inline constexpr SteadyRead orderJournalStartRead("SELECT MIN(BON_START) FROM Bonkopf WHERE BON_ID = ?");

/// BON_START of the order's open head; "" when it has none.
QString orderJournalStart(Database& db, Id orderNumber);
/// Tells the open transaction what orderJournalStart would read, when another read has given it; Null for none.
void knowOrderJournalStart(Database& db, Id orderNumber, const Value& start);

} // namespace morvel
