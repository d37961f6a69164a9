#include "register/checkout/checkout.h"

#include "core/failure.h"
#include "core/records/line_extras.h"
#include "core/records/order_total.h"
#include "core/setting_keys.h"
#include "register/order_entry/line_edits.h"
#include "register/order_entry/order_opening.h"
#include "register/order_entry/register.h"

#include <algorithm>

namespace morvel {
namespace {

constexpr QChar comma = u',';

QString withKey(const QString& amount, QChar key)
{
    if (amount.size() >= longestTypedAmount)
        return amount;
    if (key != comma)
        return amount + key;
    if (amount.contains(comma))
        return amount;
    return amount.isEmpty() ? QString("0,") : QString(amount + comma);
}

std::optional<Cents> typedAmount(const QString& text)
{
    const std::optional<double> amount = parseAmount(text);
    return amount ? std::optional(toCents(*amount)) : std::nullopt;
}

/// 0 stands for the whole quantity, and so does anything above it.
double CapPayQuantity(double typed, double quantity)
{
    return typed <= 0 || typed > quantity ? quantity : typed;
}

QString displayLine(const CustomerDisplay& display, const QString& label, Cents amount)
{
    return label + formatCents(amount).rightJustified(display.intDisplayLen() + 1 - label.size());
}

} // namespace

void Checkout::open()
{
    rows = MarkedRows();
    methods = activePaymentMethods(reg.db);
    eatIn = reg.order.intOrderMode != OrderKind::TakeAway;
    intKeypadTarget = KeypadTarget::Cash;
    intGridKeyMode = GridKeyMode::Seat;
    seatDigits.reset();
    startNextBill();
    showTotal();
}

void Checkout::LoadSplittGrid()
{
    // Emptied first: should the database fail, no line that is paid already stays on offer.
    rows.clear();
    intKeypadRow.reset();
    readStoredCustomer(reg.db, reg.order);

    std::vector<OrderLine> lines = linesOfOrder(reg.db, reg.order.lngBonID);
    std::erase_if(lines, [](const OrderLine& line) { return isExtra(line.kind()); });
    const bool showsExtras = reg.settings.number(setting::RModusZTBL, 1) == 1;
    IngredientNames names(reg.db);
    for (const OrderLine& line : lines) {
        rows.addLine(line, line.quantity, true);
        if (showsExtras)
            rows.addExtras(line, names);
    }
    rows.addDiscount(lines, reg.order.dblKRabatt);
}

void Checkout::startNextBill()
{
    typedCash.clear();
    typedTip.clear();
    chosenMethod = 0;
    LoadSplittGrid();
}

void Checkout::showTotal()
{
    CustomerDisplay& display = reg.devices.display();
    if (display.isPresent())
        display.ShowCustomerDisplay2Lines(displayLine(display, "Gesamt: ", GetMarkedTotal()), {});
}

void Checkout::toggleAll()
{
    rows.toggleAll();
    showTotal();
}

Cents Checkout::GetMarkedTotal() const
{
    OrderTotal total(reg.order.dblKRabatt);
    for (const MarkRow& row : rows.rows()) {
        if (row.marked)
            total.add(row.kind, row.chosenQuantity, row.price);
    }
    return total.totalCents();
}

bool Checkout::hasSomethingToPay() const
{
    return std::ranges::any_of(rows.rows(), [](const MarkRow& row) {
        return row.marked && row.kind != LineKind::FreeText && row.chosenQuantity != 0;
    });
}

void Checkout::aimKeypadAt(KeypadTarget target)
{
    intKeypadTarget = target;
    intKeypadRow.reset();
    appendsDigits = false;
}

void Checkout::aimKeypadAtRow(int row, std::optional<GridKeyMode> mode)
{
    aimKeypadAt(KeypadTarget::Grid);
    const MarkRow& tapped = rows.at(row);
    if (tapped.isSubRow() || (mode && paysByVoucher(tapped.kind)))
        return;
    intGridKeyMode = mode.value_or(intGridKeyMode);
    intKeypadRow = row;
}

void Checkout::startSeatSelection()
{
    aimKeypadAt(KeypadTarget::Grid);
    intGridKeyMode = GridKeyMode::SeatSelection;
    seatDigits = QString();
}

void Checkout::pressKey(QChar key)
{
    switch (intKeypadTarget) {
    case KeypadTarget::Cash: return setCashText(withKey(typedCash, key));
    case KeypadTarget::Tip: return setTipText(withKey(typedTip, key));
    case KeypadTarget::Grid: return pressGridKey(key);
    }
}

void Checkout::pressClear()
{
    if (intKeypadTarget == KeypadTarget::Tip)
        setTipText({});
    else
        setCashText({});
}

void Checkout::pressGridKey(QChar key)
{
    if (intGridKeyMode == GridKeyMode::SeatSelection) {
        if (key.isDigit())
            seatDigits->append(key);
        rows.markSeat(*seatDigits);
        return showTotal();
    }
    if (!intKeypadRow || !key.isDigit())
        return;
    MarkRow& row = rows.at(*intKeypadRow);
    if (intGridKeyMode == GridKeyMode::PayQuantity)
        typePayQuantity(row, key.digitValue());
    else
        SaveSitzplatz(row, appendsDigits ? QString(row.line.seat + key) : QString(key));
    appendsDigits = true;
}

void Checkout::typePayQuantity(MarkRow& row, int digit)
{
    row.chosenQuantity = CapPayQuantity(appendsDigits ? row.chosenQuantity * 10 + digit : digit, row.quantity);
    row.marked = true;
    showTotal();
}

void Checkout::SaveSitzplatz(MarkRow& row, const QString& seat)
{
    setLineSeat(reg, row.line, seat);
    row.line.seat = seat;
}

void Checkout::setCashText(const QString& text)
{
    typedCash = text;
    ShowRueckgeld();
}

void Checkout::setTipText(const QString& text)
{
    typedTip = text;
    ShowRueckgeld();
}

std::optional<Cents> Checkout::cashGiven() const
{
    return typedAmount(typedCash);
}

Cents Checkout::tip() const
{
    return std::max<Cents>(typedAmount(typedTip).value_or(0), 0);
}

std::optional<Cents> Checkout::changeOn(Cents total) const
{
    const std::optional<Cents> cash = cashGiven();
    if (!cash || *cash + tip() < total)
        return std::nullopt;
    return *cash - tip() - total;
}

bool Checkout::cashCovers(Cents total) const
{
    const std::optional<Cents> cash = cashGiven();
    return typedCash.trimmed().isEmpty() || (cash && *cash >= total);
}

const PaymentMethod& Checkout::method() const
{
    if (methods.empty())
        throw Failure("Es ist keine Zahlungsmethode aktiv.");
    return methods.at(chosenMethod);
}

void Checkout::ShowRueckgeld()
{
    CustomerDisplay& display = reg.devices.display();
    const std::optional<Cents> back = changeOn(GetMarkedTotal());
    if (back && display.isPresent()) {
        display.ShowCustomerDisplay2Lines(displayLine(display, "Gegeben: ", *cashGiven()),
                                          displayLine(display, "Zurück: ", *back));
    }
}

} // namespace morvel
