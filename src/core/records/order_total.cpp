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

OrderTotal totalOfOrder(Database& db, Id orderNumber)
{
    OrderTotal total(GetTischKundenRabatt(db, orderNumber));
    db.forEach(
        "SELECT tpPLU, tpProdVol, tpProdPrice FROM tbl_temp WHERE tpBonID = ?", {orderNumber}, [&](const Row& line) {
            total.add(lineKindOf(line["tpPLU"].text()), line["tpProdVol"].number(), line["tpProdPrice"].number());
        });
    return total;
}

double GetBonTotal(Database& db, Id orderNumber)
{
    return fromCents(totalOfOrder(db, orderNumber).totalCents());
}

} // namespace morvel
