#pragma once

#include "core/amounts.h"
#include "core/db/value.h"
#include "core/records/line_kind.h"
#include "core/records/printer_group.h"
#include "core/records/vat.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace morvel {

class Database;
struct Services;

/// A row of tbl_vwaren: one line of a finished bill.
struct SoldLine {
    Id id = 0;
    Id billId = 0;                           ///< BonNr
    QString plu;                             ///< the article's PLU, the code of a LineKind, or "" for a cash movement
    QString name;                            ///< ProdName
    double price = 0;                        ///< ProdPrice: of one unit; negated on a cancellation
    double quantity = 0;                     ///< ProdVol; 0 for a text
    Vat vat;                                 ///< ProdTaxID, ProdTax
    QDateTime date;                          ///< Date
    Id personalId = 0;                       ///< KellnerID, without the register prefix
    QString registerId;                      ///< KassenID
    Id categoryId = 0;                       ///< CatID
    PrinterGroup group = PrinterGroup::None; ///< Mode
    bool voided = false;                     ///< Storno: taken back by a later receipt
    Id voidReasonId = 0;                     ///< StornoID, on the lines of a cancellation
    double discountPercent = 0;              ///< KundenRabatt
    QString ingredients;                     ///< vZutaten; line_extras.h reads this and the next two
    QString surcharges;                      ///< vZutatenText
    QString sideDishes;                      ///< vBeilage
    QString voucherNumber;                   ///< prodEAN: the number of a voucher redeemed, the code of one sold

    LineKind kind() const { return lineKindOf(plu); }

    /// Quantity times price, rounded to cents.
    Cents totalCents() const { return toCents(quantity * price); }
};

enum class VoidedLines { Skip, Keep };

/// For queries of one's own that select whole rows.
SoldLine readSoldLine(const Row& row);

/// The named lines of a finished bill as they were booked: for receipts, reprints, voids and reactivation. A voided
/// line that is skipped takes its share of the customer's discount along.
std::vector<SoldLine> LoadBillLines(Database& db, Id billId, VoidedLines voided);

/// The time of the oldest sold line; invalid when there is none.
QDateTime GetFirstVWarenDate(Database& db);

/// Writes their check values too, in as few statements as the engine allows.
void insertSoldLines(const Services& services, const std::vector<SoldLine>& lines);

void markSoldLineVoided(Database& db, Id id);

} // namespace morvel
