#pragma once

#include "core/amounts.h"
#include "core/db/read.h"
#include "core/db/value.h"
#include "core/records/line_kind.h"
#include "core/records/operator_code.h"
#include "core/records/order_kind.h"
#include "core/records/printer_group.h"
#include "core/records/vat.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace morvel {

class Database;

/// A row of tbl_temp: booked on an order and not yet paid.
struct OrderLine {
    Id id = 0;                               ///< also its position number in the fiscal journal
    Id orderNumber = 0;                      ///< tpBonID
    QString plu;                             ///< tpPLU: the article's PLU, or the code of a LineKind
    Id articleNumber = 0;                    ///< tpProdID: the article's oID; 0 for any other line
    QString name;                            ///< tpProdName
    double price = 0;                        ///< tpProdPrice: of one unit, with its surcharges
    double basePrice = 0;                    ///< tpProdAltPrice: without them
    double quantity = 0;                     ///< tpProdVol
    Vat takeAwayVat;                         ///< tpProdTaxID, tpProdTax
    Vat eatInVat;                            ///< tpProdTaxID2, tpProdTax2
    QDateTime booked;                        ///< tpDate
    OperatorCode waiter = 0;                 ///< tpKellnerID
    Id categoryId = 0;                       ///< tpCatID
    bool happyHourOffered = false;           ///< tpHHRabatt: the happy-hour price may still be given by hand
    PrinterGroup group = PrinterGroup::None; ///< tpMode
    OrderKind orderKind = OrderKind::None;   ///< tpBestellMode
    double sentQuantity = 0;                 ///< tpBestellPrint: already on order slips
    double talonQuantity = 0;                ///< tpBestellTalonPrint: already on talons
    QString ingredients;                     ///< tpZutaten; line_extras.h reads this and the next two
    QString surcharges;                      ///< tpZutatenText
    QString sideDishes;                      ///< tpBeilage
    QString seat;                            ///< tpSitzplatz; "" for none
    QString course;                          ///< tpGang; "" for none
    Id parentId = 0;                         ///< tpKeyID
    Id customerId = 0;                       ///< tpKundenNr
    QString registerId;                      ///< tpKassenID
    Id terminalLineId = 0;                   ///< tpTerminalID: its own ID; 0 when restored from a bill
    QString voucherNumber;                   ///< tpEAN
    QString talonText;                       ///< tpTalonText

    LineKind kind() const { return lineKindOf(plu); }
    const Vat& vat(bool eatIn) const { return eatIn ? eatInVat : takeAwayVat; }

    /// Quantity times price, rounded to cents.
    Cents totalCents() const { return toCents(quantity * price); }

    bool operator==(const OrderLine&) const = default;
};

/// As the order list shows them: by course, then seat, then as they were booked.
std::vector<OrderLine> linesOfOrder(Database& db, Id orderNumber);
/// What linesOfOrder reads.
Read linesOfOrderRead(Id orderNumber);
/// Columns that a read of an order's lines adds to each line's row. They may name the line `t`, and their values come
/// before all others.
struct LineColumns {
    QString select; ///< ", … AS Name" for each column
    Values values;
    QString join;      ///< " LEFT JOIN … ON …" that the columns read from, after those of the lines
    Values joinValues; ///< its placeholders' values
    std::function<void(const OrderLine&, const Row&)> read; ///< gets each line with its row
};
/// The same, read together with a query of exactly one row, whose columns are named unlike those of tbl_temp;
/// `beside` gets that row first. The open transaction is told the lines' category names as GetKategorieName reads them.
std::vector<OrderLine> linesOfOrderBeside(Database& db, Id orderNumber, const QString& oneRow, Values values,
                                          const std::function<void(const Row&)>& beside,
                                          const LineColumns& lineColumns = {});

bool orderHasLines(Database& db, Id orderNumber);
/// What orderHasLines reads outside a transaction.
Read orderHasLinesRead(const Database& db, Id orderNumber);
/// Tells the open transaction what orderHasLines would read, when the lines read under its lock already say it.
void knowOrderHasLines(Database& db, Id orderNumber, bool hasLines);

std::optional<OrderLine> findOrderLine(Database& db, Id id);

/// Adds the line and returns it with its new ID, which also becomes its `terminalLineId`.
OrderLine insertOrderLine(Database& db, OrderLine line);

/// Adds the line as it is given, `terminalLineId` too, and returns it with its new ID.
OrderLine addOrderLine(Database& db, OrderLine line);

/// What a transaction reads to learn the ID of its next line before it writes it; no other line gets that ID once
/// the line is written with addOrderLineLater, which must come before the next such read.
QString nextOrderLineIdExpression(Database& db);
/// The same as insertOrderLine with that ID, read in the same transaction. The row waits as `executeLater` does.
OrderLine addOrderLineLater(Database& db, OrderLine line, Id id);

/// Writes the whole line, so read it in the same transaction. Throws when it is gone: paid or voided elsewhere.
void updateOrderLine(Database& db, const OrderLine& line);
/// For lines that the open transaction has read, so that they cannot have gone: writes what is left of each, its
/// quantity and how much of it the slips have printed, in few statements however many there are, each waiting as
/// `executeLater` does.
void updateLinesLeftLater(Database& db, const std::vector<OrderLine>& lines);

/// Together with its child rows.
void deleteOrderLine(Database& db, const OrderLine& line);
/// Those lines of the order and what hangs on them, in few statements however many there are.
void deleteOrderLines(Database& db, Id orderNumber, const std::vector<Id>& lineIds);

/// Name, PLU and price, for the audit log.
QString GetTempLineText(const OrderLine& line);

/// Counts all units of a printer group as printed on talons, and with `alsoSent` as sent.
void markAsOnTalons(Database& db, Id orderNumber, PrinterGroup group, bool alsoSent);

/// The line itself and, on whichever order, those that carry its voucher number.
std::vector<OrderLine> linesOfSameVoucher(Database& db, const OrderLine& line);

/// Puts the customer on all lines of the order.
void SetTempKundenNr(Database& db, Id orderNumber, Id customerId);

} // namespace morvel
