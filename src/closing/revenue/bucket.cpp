#include "closing/revenue/bucket.h"

#include "fiscal/journal/rows.h"

namespace morvel {
namespace {

int oneByOne = 0;

} // namespace

LinesOneByOne::LinesOneByOne()
{
    ++oneByOne;
}

LinesOneByOne::~LinesOneByOne()
{
    --oneByOne;
}

bool LinesOneByOne::held()
{
    return oneByOne > 0;
}

Bucket Bucket::ofLine(double quantity, double unitPrice, double vatRate, int vatPlaces)
{
    const double gross = lineGross(quantity, unitPrice);
    return {.gross = Sum(gross),
            .vat = Sum(lineVat(gross, vatRate, vatPlaces)),
            .quantity = Sum(quantity),
            .wholeQuantity = Sum(roundTo(quantity, 0)),
            .linesRounded = Sum(roundTo(quantity, 0)),
            .unitPrices = Sum(unitPrice),
            .lines = 1};
}

Bucket Bucket::ofReceiptLine(LineKind kind, double quantity, double unitPrice, double vatRate)
{
    Bucket line = ofLine(quantity, unitPrice, vatRate);
    line.vat = Sum(TaxedAmount::ofPosition(toCents(quantity * unitPrice), vatRate, kind).vatValue());
    return line;
}

Bucket Bucket::times(int count) const
{
    return {.gross = gross.times(count),
            .vat = vat.times(count),
            .quantity = quantity.times(count),
            .wholeQuantity = wholeQuantity.times(count),
            .linesRounded = linesRounded.times(count),
            .unitPrices = unitPrices.times(count),
            .lines = lines * count};
}

void Bucket::add(const Bucket& line)
{
    gross += line.gross;
    vat += line.vat;
    quantity += line.quantity;
    wholeQuantity = line.lines == 1 ? (wholeQuantity + line.quantity).rounded(0) : wholeQuantity + line.wholeQuantity;
    linesRounded += line.linesRounded;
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
