#include "register/order_handling/reactivation.h"

#include "core/db/transaction.h"
#include "core/records/articles.h"
#include "core/records/bills.h"
#include "core/records/line_extras.h"
#include "core/records/open_tables.h"
#include "core/records/order_lines.h"
#include "core/records/sold_lines.h"
#include "core/records/staff.h"
#include "core/records/stock.h"
#include "core/records/void_reasons.h"
#include "fiscal/bookings/cancellation.h"
#include "register/order_entry/line_booking.h"

namespace morvel {
namespace {

/// The sold line as an open one that nobody was sent yet. Nothing for a tip, a discount or a text.
std::optional<OrderLine> openLineOf(Database& db, const SoldLine& sold)
{
    const double surcharges = surchargeTotal(readIngredientChoices(sold.ingredients, sold.surcharges));
    OrderLine line{.plu = sold.plu,
                   .name = sold.name,
                   .price = sold.price,
                   .basePrice = roundTo(sold.price - surcharges, 2),
                   .quantity = sold.quantity,
                   .takeAwayVat = sold.vat,
                   .eatInVat = sold.vat,
                   .booked = sold.date,
                   .categoryId = sold.categoryId,
                   .group = sold.group,
                   .ingredients = sold.ingredients,
                   .surcharges = sold.surcharges,
                   .sideDishes = sold.sideDishes,
                   .voucherNumber = sold.voucherNumber};
    if (sold.kind() == LineKind::FreeItem || paysByVoucher(sold.kind()))
        return line;
    if (sold.kind() != LineKind::Article)
        return std::nullopt;

    const std::optional<Article> article = findArticleByPlu(db, sold.plu);
    if (!article) {
        // It has left the catalogue since. The cancellation refunds it, so it has to be charged again.
        line.plu = lineKindCode(LineKind::FreeItem);
        return line;
    }
    line.articleNumber = article->number;
    line.takeAwayVat = article->takeAwayVat;
    line.eatInVat = article->eatInVat;
    return line;
}

void seatBill(const Services& services, const Bill& bill, Id table, Id level)
{
    if (findOpenOrder(services.db, table) || orderHasLines(services.db, table))
        throw Failure("Dieser Tisch ist inzwischen belegt. Bitte wählen Sie einen anderen.");
    const OrderKind kind = bill.orderKind == OrderKind::None ? OrderKind::Table : bill.orderKind;
    OpenTable row = InsertTisch(services, {table, table, level, kind});
    row.active = true;
    row.customerId = bill.customerId;
    row.discountPercent = bill.discountPercent;
    updateOpenTable(services.db, row);
}

void restoreLines(const Till& till, const Bill& bill, Id table)
{
    for (const SoldLine& sold : LoadBillLines(till.db, bill.id, VoidedLines::Skip)) {
        std::optional<OrderLine> line = openLineOf(till.db, sold);
        if (!line)
            continue;
        line->orderNumber = table;
        restoreLine(till, *line);
        if (line->articleNumber != 0)
            addToStock(till.db, line->articleNumber, line->quantity);
    }
    if (!orderHasLines(till.db, table))
        throw Failure("Diese Rechnung enthält nichts, was wieder gebucht werden kann.");
}

} // namespace

BookedVoid reactivateBill(const Till& till, Id billId, Id table, Id level)
{
    Transaction transaction(till.db);
    requireRight(till, Right::CancelBill);
    const std::optional<Bill> bill = findBill(till.db, billId);
    if (!bill || !bill->isVoidable())
        throw StaleBooking("Diese Rechnung ist bereits storniert oder kann nicht reaktiviert werden.");
    seatBill(till, *bill, table, level);
    restoreLines(till, *bill, table);
    WriteAuswertung(till, "reaktivieren Bon: " + QString::number(billId));
    const BookedReceipt cancellation = SaveStornoBon(till, {billId, GetStornoGrundID(till.db, "reaktivieren")});
    transaction.commit();
    return {.cancellation = cancellation, .reason = "Bon reaktivieren", .drawer = Drawer::StaysShut};
}

} // namespace morvel
