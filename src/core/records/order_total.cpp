#include "core/records/order_total.h"

#include "core/db/database.h"
#include "core/records/open_tables.h"

namespace morvel {

OrderTotal::OrderTotal(std::span<const OrderLine> lines, double discountPercent) : OrderTotal(discountPercent)
{
    for (const OrderLine& line : lines)
        add(line.kind(), line.quantity, line.price);
}

void OrderTotal::add(LineKind kind, double quantity, double unitPrice)
{
    const Cents amount = toCents(quantity * unitPrice);
    lines += amount;
    if (!paysByVoucher(kind))
        discountable += amount;
}

Cents OrderTotal::discountCents() const
{
    return toCents(fromCents(discountable) * discountPercent / 100);
}

namespace {

Read storedLinesRead(Id orderNumber)
{
    return {"SELECT tpPLU, tpProdVol, tpProdPrice FROM tbl_temp WHERE tpBonID = ?", {orderNumber}};
}

} // namespace

OrderTotal totalOfOrder(Database& db, Id orderNumber)
{
    OrderTotal total(GetTischKundenRabatt(db, orderNumber));
    const Read lines = storedLinesRead(orderNumber);
    db.forEach(lines.sql, lines.values, [&](const Row& line) {
        total.add(lineKindOf(line["tpPLU"].text()), line["tpProdVol"].number(), line["tpProdPrice"].number());
    });
    return total;
}

std::vector<Read> orderTotalReads(Id orderNumber)
{
    return {openOrderRead(orderNumber), storedLinesRead(orderNumber)};
}

double GetBonTotal(Database& db, Id orderNumber)
{
    return fromCents(totalOfOrder(db, orderNumber).totalCents());
}

} // namespace morvel
