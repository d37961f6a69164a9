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

/// The one way onto the open order. The line's kind decides what is journalled and signed.
OrderLine bookLine(Register& reg, OrderLine line)
{
    if (!reg.order.isOpen())
        throw Failure("Es ist keine Bestellung geöffnet.");
    line.orderNumber = reg.order.lngBonID;
    line.booked = reg.clock.now();
    line = byThisOperator(reg, line);

    Transaction transaction(reg.db);
    // The line's ID comes with the facts, so that on a server its row goes with the journal's and the commit.
    OrderFacts facts = readOrderFacts(reg, line.orderNumber, line.categoryId, true);
    line = addOrderLineLater(reg.db, line, facts.nextLineId);
    registerOpenOrder(reg, facts);
    journalOrderLine(reg, line, facts);
    transaction.commit();
    return line;
}

/// The same for a line that goes to the kitchen or the counter.
OrderLine bookOrdered(Register& reg, OrderLine line, PrinterGroup group, const Placement& placement)
{
    line.basePrice = line.price;
    line.group = group;
    line.orderKind = reg.order.intOrderMode;
    line.seat = placement.seat;
    line.course = placement.course;
    return bookLine(reg, line);
}

OrderLine bookChoice(Register& reg, const ArticleChoice& choice)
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
    return bookOrdered(reg, line, choice.group, choice.placement);
}

/// "Pils | PLU: 211 | 2 x 3,6"
QString auditText(const OrderLine& line)
{
    return line.name + " | PLU: " + line.plu + " | " + formatNumber(line.quantity) + " x " + formatNumber(line.price);
}

} // namespace

ArticleChoice chooseByKey(const Services& services, Id articleNumber, PrinterGroup group, EntryState& entry)
{
    const double quantity = entry.quantity();
    const std::optional<ArticleOfDay> found = findArticleOfDay(services.db, articleNumber, services.clock.now().date());
    if (!found)
        throw Failure("Diesen Artikel gibt es nicht mehr.");
    return {.article = found->article,
            .quantity = quantity,
            .group = group,
            .placement = entry.presets,
            .happyHour = found->happyHour};
}

std::optional<ArticleChoice> chooseByPlu(Database& db, const QString& plu, double quantity, const Placement& placement)
{
    const std::optional<Article> article = findArticleByPlu(db, plu);
    const std::optional<Category> category = article ? findCategory(db, article->categoryId) : std::nullopt;
    if (!category)
        return std::nullopt;
    return ArticleChoice{*article, quantity, category->group, placement};
}

OrderLine BookArtikel(Register& reg, const ArticleChoice& choice)
{
    const OrderLine line = bookChoice(reg, choice);
    WriteAuswertung(reg, "gebucht Artikel: " + auditText(line) + "; Bestellung: " + reg.order.caption);
    displayLine(reg, line);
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
    return bookOrdered(reg, line, group, placement);
}

OrderLine AddFreeTextLine(Register& reg, const QString& text, PrinterGroup group, const Placement& placement)
{
    return bookOrdered(reg, {.plu = lineKindCode(LineKind::FreeText), .name = text}, group, placement);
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
