#include "closing/cash_balance.h"

#include "closing/cash_count.h"
#include "closing/revenue/report_writer.h"
#include "closing/revenue/revenue.h"
#include "closing/switches.h"
#include "core/records/closings.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/period.h"

#include <algorithm>

namespace morvel {

CashBalance readCashBalance(const Services& services)
{
    const Revenue revenue = CalcUmsatz(services.db, BillSelection::openPeriod(), rules::drawer);
    const OpenPeriod period = readOpenPeriod(services);
    const Sum start(period.startCash);
    const std::optional<CashCount> count = pendingCashCount(services.db);
    return {.from = period.start,
            .until = services.clock.now(),
            .dblAnfangsbestand = start,
            .cashPayments = revenue.cashPayments.gross,
            .voucherSales = revenue.vouchersSold.gross + revenue.vouchersCancelled.gross,
            .cashTips = revenue.cashTips,
            .deposits = revenue.deposits.unitPrices,
            .withdrawals = revenue.withdrawals.unitPrices,
            .dblZSoll = revenue.targetCash(start),
            .dblBarZAb = Sum(count ? fromCents(count->total()) : 0)};
}

ReportRows cashBalanceRows(const Services& services, const CashBalance& balance, ClosingPlace place)
{
    ReportWriter out(services);
    out.amount("Anfangsbestand:", balance.dblAnfangsbestand);
    out.amount("BAR-Zahlungen:", balance.cashPayments);
    if (place == ClosingPlace::Register && isOnOrUnreadable(services.settings, setting::ViewGutschein))
        out.amount("Gutscheine:", balance.voucherSales);
    if (!balance.cashTips.isZero())
        out.amount("Trinkgeld:", balance.cashTips);
    out.amount("Einlagen gesamt:", balance.deposits);
    out.amount("Entnahmen gesamt:", -balance.withdrawals);
    out.amount("Kassenendbestand (Soll):", balance.dblZSoll);
    out.emphasise();
    out.amount("Kassenbestand (Zählprotokoll):", balance.dblBarZAb);
    out.amount("Kassendifferenz:", balance.difference());
    out.emphasise();
    return out.take();
}

std::optional<Sum> restOfDrawer(const CashBalance& balance, const QString& typed)
{
    const Sum amount(std::max(parseAmount(typed).value_or(0), 0.0));
    return amount <= balance.dblZSoll ? std::optional(balance.dblZSoll - amount) : std::nullopt;
}

} // namespace morvel
