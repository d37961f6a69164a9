#include "register/order_entry/line_edits.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/open_tables.h"
#include "core/records/programming_protocol.h"
#include "core/records/staff.h"
#include "fiscal/journal/order_journal.h"
#include "fiscal/till.h"
#include "fiscal/tse/process.h"
#include "register/order_entry/happy_hour.h"
#include "register/order_entry/register.h"

#include <algorithm>
#include <functional>

namespace morvel {
namespace {

/// Gives the line as `change` left it; nothing when that changed nothing.
std::optional<OrderLine> changeLine(Database& db, const OrderLine& shown, const std::function<void(OrderLine&)>& change)
{
    Transaction transaction(db);
    const OrderLine before = storedLine(db, shown);
    OrderLine line = before;
    change(line);
    const bool changed = line != before;
    if (changed)
        updateOrderLine(db, line);
    transaction.commit();
    return changed ? std::optional(line) : std::nullopt;
}

std::optional<OrderLine> stepQuantity(const Till& till, const OrderLine& shown, int step)
{
    Transaction transaction(till.db);
    const std::optional<OrderLine> changed = changeLine(till.db, shown, [&](OrderLine& line) {
        if (!isEditable(line) || line.waiter != currentOperatorCode(till.session))
            return;
        if (step < 0 && (line.sentQuantity != 0 || line.quantity <= 1))
            return;
        line.quantity = withoutNoise(line.quantity + step);
        if (step < 0)
            line.talonQuantity = std::min(line.talonQuantity, line.quantity);
    });
    if (changed) {
        signLineChange(till, *changed, step);
        WriteAuswertung(till, QString("%1 Menge von Artikel : %2| Bon: %3")
                                  .arg(step > 0 ? '+' : '-')
                                  .arg(changed->id)
                                  .arg(changed->orderNumber));
    }
    transaction.commit();
    return changed;
}

void addSurcharges(OrderLine& line)
{
    const double surcharges = surchargeTotal(readIngredientChoices(line.ingredients, line.surcharges));
    line.price = withoutNoise(line.basePrice + surcharges);
}

} // namespace

OrderLine storedLine(Database& db, const OrderLine& shown)
{
    const std::optional<OrderLine> line = findOrderLine(db, shown.id);
    if (!line || line->orderNumber != shown.orderNumber)
        throw Failure("Die Position \"" + shown.name + "\" ist nicht mehr offen.");
    return *line;
}

bool isEditable(const OrderLine& line)
{
    return line.kind() == LineKind::Article || line.kind() == LineKind::FreeItem;
}

std::optional<OrderLine> IncLineMenge(const Till& till, const OrderLine& shown)
{
    return stepQuantity(till, shown, 1);
}

std::optional<OrderLine> DecLineMenge(const Till& till, const OrderLine& shown)
{
    return stepQuantity(till, shown, -1);
}

void setLineSeat(const Services& services, const OrderLine& shown, const QString& seat)
{
    changeLine(services.db, shown, [&](OrderLine& line) { line.seat = seat; });
}

void setLineCourse(const Services& services, const OrderLine& shown, const QString& course)
{
    changeLine(services.db, shown, [&](OrderLine& line) { line.course = course; });
}

void SetTalonText(const Services& services, const OrderLine& shown, const QString& text)
{
    changeLine(services.db, shown, [&](OrderLine& line) { line.talonText = text; });
}

void ApplyHappyHourPrice(const Till& till, const OrderLine& shown)
{
    Transaction transaction(till.db);
    requireRight(till, Right::HappyHour);
    const OrderLine before = storedLine(till.db, shown);
    const std::optional<OrderLine> changed = changeLine(till.db, shown, [&](OrderLine& line) {
        if (!line.happyHourOffered)
            return;
        line.basePrice = happyHourPriceOf(till, line);
        line.happyHourOffered = false;
        addSurcharges(line);
    });
    // The units at the old price go and come back at the new one.
    if (changed && changed->price != before.price) {
        signLineChange(till, before, -before.quantity);
        signLineChange(till, *changed, changed->quantity);
    }
    // The row names whoever approved the price.
    if (changed)
        WriteAuswertung(till,
                        QString("Happy-Hour-Preis: Artikel %1| Bon: %2").arg(changed->id).arg(changed->orderNumber));
    transaction.commit();
}

void removeJustBookedLine(const Till& till, const OrderLine& shown)
{
    Transaction transaction(till.db);
    const OrderLine line = storedLine(till.db, shown);
    signLineChange(till, line, -line.quantity);
    deleteOrderLine(till.db, line);
    if (!orderHasLines(till.db, line.orderNumber))
        endOrderJournal(till, line.orderNumber);
    transaction.commit();
}

void SaveZutaten(Till& till, const OrderLine& shown, const IngredientChoices& choices)
{
    Transaction transaction(till.db);
    OrderLine line = storedLine(till.db, shown);
    line.ingredients = ingredientCodes(choices);
    line.surcharges = ingredientSurcharges(choices);
    addSurcharges(line);
    updateOrderLine(till.db, line);
    WritePProtokoll(till, {.action = "Preisänderung",
                           .description = "Zutaten",
                           .newName = line.name,
                           .newPrice = formatNumber(line.price),
                           .oldPrice = formatAmount(line.basePrice)});
    const QString change = formatWithPoint(line.basePrice, 2) + " auf " + formatWithPoint(line.price, 2);
    TSESignVorgang(till, otherProcess("Artikel-Preisänderung: " + change), line.orderNumber);
    transaction.commit();
}

void SaveBeilagen(const Services& services, const OrderLine& shown, const QStringList& sideDishes)
{
    changeLine(services.db, shown, [&](OrderLine& line) { line.sideDishes = sideDishesText(sideDishes); });
}

void saveLineDetails(Till& till, const OrderLine& shown, const LineDetails& details)
{
    Transaction transaction(till.db);
    if (details.sideDishes)
        SaveBeilagen(till, shown, *details.sideDishes);
    if (details.ingredients)
        SaveZutaten(till, shown, *details.ingredients);
    transaction.commit();
}

void removeCustomer(Register& reg)
{
    const Id orderNumber = reg.order.lngBonID;
    Transaction transaction(reg.db);
    if (std::optional<OpenTable> row = findOpenOrder(reg.db, orderNumber)) {
        row->customerId = 0;
        row->discountPercent = 0;
        updateOpenTable(reg.db, *row);
    }
    journalOrderCustomerRemoved(reg, orderNumber);
    transaction.commit();
    reg.order.forgetCustomer();
    WriteAuswertung(reg, "Kunde entfernen: BonNr = " + QString::number(orderNumber));
}

} // namespace morvel
