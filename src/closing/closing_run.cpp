#include "closing/closing_run.h"

#include "closing/open_table_snapshot.h"
#include "closing/revenue/closing_totals.h"
#include "core/dates.h"
#include "core/db/database.h"
#include "core/db/transaction.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "fiscal/period.h"

namespace morvel {

JustClosedPeriod closeOpenPeriod(const Services& services, ClosingPlace place)
{
    const PagesInMemory stamps(services.db); // every row of the period is stamped
    Transaction transaction(services.db);
    requireRight(services, Right::DayClosing);
    const OpenPeriod period = readOpenPeriod(services);
    recordOpenTables(services.db, place);
    // The stored totals and the printed report count the same bills under their own rules.
    std::vector<Revenue> revenues =
        CalcUmsatz(services.db, BillSelection::openPeriod(), {rules::standard, rules::printedReport});
    const OpenVouchers vouchers = openVouchers(services.db);
    const Closing closing =
        SaveZAbschlag(transaction, services, period, closingTotals(revenues[0], vouchers, period.startCash),
                      PendingCashCount::TakeOver);

    // One row stands for the sealed journal period and one for the closing; both have the same number.
    const QString action = QString("erstellt Z-Abschlag %1: von %2 bis %3")
                               .arg(closing.Nr)
                               .arg(formatDateTime(closing.DatumVon), formatDateTime(closing.DatumBis));
    WriteAuswertung(services, action);
    WriteAuswertung(services, action);
    transaction.commit();
    return {.closing = closing,
            .printed = std::move(revenues[1]),
            .openVouchers = vouchers,
            .personalId = currentPersonalId(services.session)};
}

Id RunZAbschlag(const Services& services, ClosingPlace place)
{
    return closeOpenPeriod(services, place).closing.Nr;
}

} // namespace morvel
