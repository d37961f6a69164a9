#include "closing/revenue/bucket.h"

#include "fiscal/journal/rows.h"

namespace morvel {

Bucket Bucket::ofLine(LineKind kind, double quantity, double unitPrice, double vatRate)
{
    const TaxedAmount amount = TaxedAmount::ofPosition(toCents(quantity * unitPrice), vatRate, kind);
    return {.gross = Sum(amount.grossValue()),
            .vat = Sum(amount.vatValue()),
            .quantity = Sum(quantity),
            .wholeQuantity = Sum(roundTo(quantity, 0)),
            .unitPrices = Sum(unitPrice),
            .lines = 1};
}

void Bucket::add(const Bucket& line)
{
    gross += line.gross;
    vat += line.vat;
    quantity += line.quantity;
    wholeQuantity = (wholeQuantity + line.quantity).rounded(0);
    unitPrices += line.unitPrices;
    lines += line.lines;
}

void Block::add(const Bucket& line, bool isVoid)
{
    all.add(line);
    if (isVoid)
        voided.add(line);
}

} // namespace morvel
