#include "register/order_entry/line_booking.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/categories.h"
#include "core/records/vouchers.h"
#include "core/setting_keys.h"
#include "fiscal/journal/order_journal.h"
#include "fiscal/journal/rows.h"
#include "register/order_entry/happy_hour.h"
#include "register/order_entry/line_display.h"
#include "register/order_entry/register.h"

namespace morvel {
namespace {

/// Under the logged-in operator and this register.
OrderLine byThisOperator(const Services& services, OrderLine line)
{
    line.waiter = currentOperatorCode(services.session);
    line.registerId = services.session.strKassenID;
    return line;
}

Id openOrderNumber(const Register& reg)
{
    if (!reg.order.isOpen())
        throw Failure("Es ist keine Bestellung geöffnet.");
    return reg.order.lngBonID;
}

/// Stores the line on the open order with the facts read in the running transaction. The line's kind decides what is
/// journalled and signed.
OrderLine storeLine(Register& reg, OrderLine line, OrderFacts& facts)
{
    line.orderNumber = openOrderNumber(reg);
    line.booked = reg.clock.now();
    line = addOrderLineLater(reg.db, byThisOperator(reg, line), facts.nextLineId);
    registerOpenOrder(reg, facts);
    journalOrderLine(reg, line, facts);
    return line;
}

/// The one way onto the open order but a key's.
OrderLine bookLine(Register& reg, const OrderLine& line)
{
    const Id orderNumber = openOrderNumber(reg);
    Transaction transaction(reg.db);
    // The line's ID comes with the facts, so that on a server its row goes with the journal's and the commit.
    OrderFacts facts = readOrderFacts(reg, orderNumber, line.categoryId, true);
    const OrderLine stored = storeLine(reg, line, facts);
    transaction.commit();
    return stored;
}

/// The line for the kitchen or the counter.
OrderLine orderedLine(const Register& reg, OrderLine line, PrinterGroup group, const Placement& placement)
{
    line.basePrice = line.price;
    line.group = group;
    line.orderKind = reg.order.intOrderMode;
    line.seat = placement.seat;
    line.course = placement.course;
    return line;
}

OrderLine lineOfChoice(const Register& reg, const ArticleChoice& choice)
{
    const Article& article = choice.article;
    const BookingPrice priced =
        bookingPriceOf(reg, article, choice.typedPrice.value_or(article.price), choice.happyHour);
    const OrderLine line{.plu = article.plu,
                         .articleNumber = article.number,
                         .name = article.name,
                         .price = priced.price,
                         .quantity = choice.quantity,
                         .takeAwayVat = article.takeAwayVat,
                         .eatInVat = article.eatInVat,
                         .categoryId = article.categoryId,
                         .happyHourOffered = priced.happyHourOffered};
    return orderedLine(reg, line, choice.group, choice.placement);
}

OrderLine bookChoice(Register& reg, const ArticleChoice& choice)
{
    return bookLine(reg, lineOfChoice(reg, choice));
}

/// "Pils | PLU: 211 | 2 x 3,6"
QString auditText(const OrderLine& line)
{
    return line.name + " | PLU: " + line.plu + " | " + formatNumber(line.quantity) + " x " + formatNumber(line.price);
}

/// The audit row and the customer display of an article booked.
void announceBooked(Register& reg, const OrderLine& line)
{
    WriteAuswertung(reg, "gebucht Artikel: " + auditText(line) + "; Bestellung: " + reg.order.caption);
    displayLine(reg, line);
}

} // namespace

std::optional<ArticleChoice> chooseByPlu(Database& db, const QString& plu, double quantity, const Placement& placement)
{
    const std::optional<Article> article = findArticleByPlu(db, plu);
    const std::optional<Category> category = article ? findCategory(db, article->categoryId) : std::nullopt;
    if (!category)
        return std::nullopt;
    return ArticleChoice{*article, quantity, category->group, placement};
}

KeyBooking bookByKey(Register& reg, Id articleNumber, PrinterGroup group, EntryState& entry)
{
    const double quantity = entry.quantity();
    const QDate today = reg.clock.now().date();
    Transaction transaction(reg.db);
    // The article comes with the order's facts, so that on a server the key costs that read and the commit.
    const ArticleOfDayQuery article = articleOfDayQuery(articleNumber, today);
    std::optional<ArticleOfDay> found;
    std::optional<OrderFacts> facts = readOrderFactsBeside(
        reg, openOrderNumber(reg), {article.columns, article.rest, article.values, "a.CatID"},
        [&](const Row& row) { found = readArticleOfDay(row, today); }, true);
    if (!facts)
        throw Failure("Diesen Artikel gibt es nicht mehr.");
    KeyBooking booking{.choice = {.article = found->article,
                                  .quantity = quantity,
                                  .group = group,
                                  .placement = entry.presets,
                                  .happyHour = found->happyHour}};
    if (booking.choice.needsPrice())
        return booking;
    booking.line = storeLine(reg, lineOfChoice(reg, booking.choice), *facts);
    transaction.commit();
    announceBooked(reg, *booking.line);
    return booking;
}

OrderLine BookArtikel(Register& reg, const ArticleChoice& choice)
{
    const OrderLine line = bookChoice(reg, choice);
    announceBooked(reg, line);
    return line;
}

OrderLine BookArtikelByPLU(Register& reg, const ArticleChoice& choice)
{
    const OrderLine line = bookChoice(reg, choice);
    displayUnitPrice(reg, line.name, line.price);
    return line;
}

OrderLine bookFreeItem(Register& reg, const FreeItem& item, PrinterGroup group, const Placement& placement)
{
    const OrderLine line{.plu = lineKindCode(LineKind::FreeItem),
                         .name = item.name,
                         .price = item.price,
                         .quantity = item.quantity,
                         .takeAwayVat = item.vat,
                         .eatInVat = item.vat};
    return bookLine(reg, orderedLine(reg, line, group, placement));
}

OrderLine AddFreeTextLine(Register& reg, const QString& text, PrinterGroup group, const Placement& placement)
{
    return bookLine(reg, orderedLine(reg, {.plu = lineKindCode(LineKind::FreeText), .name = text}, group, placement));
}

OrderLine RedeemGutschein(Register& reg, double amount, const Voucher& voucher, LineKind kind)
{
    const Vat vat = voucherVat(reg.settings);
    const OrderLine line = bookLine(reg, {.plu = lineKindCode(kind),
                                          .name = "Gutschein " + formatAmount(amount),
                                          .price = -amount,
                                          .basePrice = amount,
                                          .quantity = 1,
                                          .takeAwayVat = vat,
                                          .eatInVat = vat,
                                          .customerId = reg.order.lngKundenID,
                                          .voucherNumber = voucher.number});
    WriteAuswertung(reg, businessCaseOf(reg, kind) + ": " + formatNumber(amount) + ' ' +
                             reg.settings.GetINIValue(setting::smCurrency) +
                             "| Bon: " + QString::number(line.orderNumber));
    return line;
}

OrderLine restoreLine(const Till& till, const OrderLine& line)
{
    Transaction transaction(till.db);
    OrderLine restored = line;
    restored.terminalLineId = 0;
    restored = addOrderLine(till.db, byThisOperator(till, restored));
    journalOrderLine(till, restored);
    WriteAuswertung(till, "reaktivieren Artikel: " + auditText(restored));
    transaction.commit();
    return restored;
}

} // namespace morvel
