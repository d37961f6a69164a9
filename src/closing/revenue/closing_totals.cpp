#include "closing/revenue/closing_totals.h"

#include "closing/revenue/revenue.h"
#include "core/records/vouchers.h"

namespace morvel {
namespace {

/// Each total is rounded by itself, so the VAT of cash and card need not add up to the whole.
double inCents(Sum sum)
{
    return fromCents(sum.cents());
}

qint64 wholeQuantity(const Bucket& bucket)
{
    return toUnits(bucket.wholeQuantity.value(), 0);
}

} // namespace

UmsatzTotals closingTotals(const Revenue& revenue, const OpenVouchers& open, double start)
{
    return {.MengeRechnung = revenue.bills,
            .MengeWare = wholeQuantity(revenue.items),
            .TotalSum = inCents(revenue.sales.gross),
            .TotalMwSt = inCents(revenue.sales.vat),
            .TotalSumBar = inCents(revenue.cashSales.gross),
            .TotalMwStBar = inCents(revenue.cashSales.vat),
            .TotalSumEC = inCents(revenue.otherSales.gross),
            .TotalMwStEC = inCents(revenue.otherSales.vat),
            .TotalKundenRabatt = revenue.discounts.all.gross.value(),
            .StornoWare = wholeQuantity(revenue.voids),
            .StornoSum = revenue.voids.gross.value(),
            .StornoMwSt = inCents(revenue.voids.vat),
            .Eingabe = revenue.deposits.lines,
            .EingabeSum = revenue.deposits.unitPrices.value(),
            .Ausgabe = revenue.withdrawals.lines,
            .AusgabeSum = revenue.withdrawals.unitPrices.value(),
            .TotalMengeGutscheine = revenue.vouchersSold.quantity.value(),
            .TotalSumGutscheine = inCents(revenue.vouchersSold.gross),
            .TotalMengeGutscheineEin = revenue.vouchersRedeemed.quantity.value(),
            .TotalSumGutscheineEin = inCents(revenue.vouchersRedeemed.gross),
            .TotalMengeGS = double(open.count),
            .TotalSumGS = open.value,
            .Startgeld = start,
            .Kassenbestand = revenue.targetCash(Sum(start)).value()};
}

} // namespace morvel
