#include "closing/closing_run.h"

#include "closing/open_table_snapshot.h"
#include "closing/revenue/closing_totals.h"
#include "core/dates.h"
#include "core/db/transaction.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "fiscal/period.h"

namespace morvel {

Id RunZAbschlag(const Services& services, ClosingPlace place)
{
    Transaction transaction(services.db);
    requireRight(services, Right::DayClosing);
    recordOpenTables(services.db, place);
    const Closing closing = SaveZAbschlag(services, totalsOfOpenPeriod(services.db), PendingCashCount::TakeOver);

    // One row stands for the sealed journal period and one for the closing; both have the same number.
    const QString action = QString("erstellt Z-Abschlag %1: von %2 bis %3")
                               .arg(closing.Nr)
                               .arg(formatDateTime(closing.DatumVon), formatDateTime(closing.DatumBis));
    WriteAuswertung(services, action);
    WriteAuswertung(services, action);
    transaction.commit();
    return closing.Nr;
}

} // namespace morvel
