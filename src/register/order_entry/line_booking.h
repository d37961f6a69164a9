#pragma once

#include "core/records/articles.h"
#include "core/records/happy_hours.h"
#include "core/records/order_lines.h"
#include "register/order_entry/entry_state.h"

#include <optional>

// Every way of adding a line to an order. Each is one transaction, which may lie inside the caller's: the line, its
// order's table row and its journal rows are stored together or not at all. A TSE that fails stops no booking.

namespace morvel {

struct Register;
struct Services;
struct Till;
struct Voucher;

/// An article as the waiter asked for it.
struct ArticleChoice {
    Article article;
    double quantity = 1;
    PrinterGroup group = PrinterGroup::Kitchen;
    Placement placement;
    std::optional<double> typedPrice;       ///< in place of the article's
    std::optional<DaysHappyHour> happyHour; ///< its category's, when it was read with the article

    bool needsPrice() const { return article.price == 0 && !typedPrice; }
};

/// The article with this PLU, in its category's group; nothing for an unknown PLU.
std::optional<ArticleChoice> chooseByPlu(Database& db, const QString& plu, double quantity, const Placement& placement);

/// Books it on the open order, writes the audit row and shows it on the customer display.
OrderLine BookArtikel(Register& reg, const ArticleChoice& choice);

/// What a key has booked: the article's choice, and the line unless the article needs a price typed first.
struct KeyBooking {
    ArticleChoice choice;
    std::optional<OrderLine> line;
};

/// Books the article behind a key as `BookArtikel` does, with its category's happy hour of today, the armed quantity
/// and the presets. The article is read beside the order's facts, in one statement. Throws when it has been deleted;
/// one without a price is not booked, and its choice waits for a typed price.
KeyBooking bookByKey(Register& reg, Id articleNumber, PrinterGroup group, EntryState& entry);

/// The same without an audit row; the display shows the unit price.
OrderLine BookArtikelByPLU(Register& reg, const ArticleChoice& choice);

/// Something that is not in the catalogue.
struct FreeItem {
    QString name;
    double quantity = 1;
    double price = 0;
    Vat vat;
};

OrderLine bookFreeItem(Register& reg, const FreeItem& item, PrinterGroup group, const Placement& placement);

/// A note among the lines, for the kitchen or the guest. It is neither signed nor journalled.
OrderLine AddFreeTextLine(Register& reg, const QString& text, PrinterGroup group, const Placement& placement);

/// Pays `amount` of the open order with the voucher, as a line of kind VoucherRedeemed or VoucherRemainder, with
/// its audit row. The voucher's own row is the caller's to change, in the same transaction.
OrderLine RedeemGutschein(Register& reg, double amount, const Voucher& voucher, LineKind kind);

/// Puts a line of a reopened bill back on the order that it names, whose table row the caller has stored. The line
/// goes to the logged-in operator and this register, and is journalled and signed as a line booked anew.
OrderLine restoreLine(const Till& till, const OrderLine& line);

} // namespace morvel
