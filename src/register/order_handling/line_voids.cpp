#include "register/order_handling/line_voids.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/monitoring.h"
#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "fiscal/journal/order_journal.h"
#include "register/order_entry/line_edits.h"
#include "register/order_entry/order_listing.h"
#include "register/order_entry/register.h"
#include "register/order_handling/voucher_return.h"

namespace morvel {
namespace {

qsizetype CountMainLines(Register& reg)
{
    const OrderListing listing = OrderListing::read(reg, reg.order);
    return std::ranges::count_if(listing.rows(), [](const OrderRow& row) { return row.kind != LineKind::Ingredient; });
}

void removeLine(const Services& services, const OrderLine& line)
{
    deleteOrderLine(services.db, line);
    if (!orderHasLines(services.db, line.orderNumber))
        endOrderJournal(services, line.orderNumber);
}

/// The table goes with the list's only row. Otherwise an empty order keeps it, and its customer, until it is left.
void DeleteTempLine(Register& reg, const OrderLine& line)
{
    const bool onlyRow = CountMainLines(reg) == 1;
    removeLine(reg, line);
    if (onlyRow)
        deleteOrderIfEmpty(reg.db, line.orderNumber);
    WriteAuswertung(reg, "Sofort Storno Artikel: " + QString::number(line.id));
}

QString auditText(const Register& reg, const OrderLine& line)
{
    return GetTempLineText(line) + "| Bestellung " + reg.order.caption;
}

CancellationSlip recordVoidAfterSaldo(const Register& reg, const OrderLine& line, double quantity,
                                      const VoidReason& reason)
{
    WriteMonitoring(reg, {MonitoringMode::AfterSaldo, line.name, reason, line.price, quantity});
    WriteAuswertung(reg, "Storno nach Saldo: " + auditText(reg, line));
    return {.name = line.name, .quantity = quantity, .group = line.group, .tableText = reg.order.caption};
}

double oneLess(double quantity)
{
    return std::max(withoutNoise(quantity - 1), 0.0);
}

} // namespace

Right rightToVoid(const OrderLine& line)
{
    return line.sentQuantity != 0 ? Right::VoidAfterSaldo : Right::VoidAtOnce;
}

void voidAtOnce(Register& reg, const OrderLine& shown)
{
    Transaction transaction(reg.db);
    requireRight(reg, Right::VoidAtOnce);
    const OrderLine line = storedLine(reg.db, shown);
    if (line.sentQuantity != 0)
        throw Failure("Die Position \"" + line.name + "\" wurde inzwischen abgeschickt.\nEs wurde nichts storniert.");
    WriteMonitoring(reg, {MonitoringMode::AtOnce, line.name, {}, line.price, line.quantity});
    signLineChange(reg, line, -line.quantity);
    WriteAuswertung(reg, "Sofort Storno Artikel: " + auditText(reg, line));
    DeleteTempLine(reg, line);
    transaction.commit();
}

CancellationSlip voidSentLine(Register& reg, const OrderLine& shown, const VoidReason& reason)
{
    Transaction transaction(reg.db);
    requireRight(reg, Right::VoidAfterSaldo);
    const OrderLine line = storedLine(reg.db, shown);
    signLineChange(reg, line, -line.quantity);
    DeleteTempLine(reg, line);
    const CancellationSlip slip = recordVoidAfterSaldo(reg, line, line.quantity, reason);
    transaction.commit();
    return slip;
}

void removeTalonText(Register& reg, const OrderLine& shown)
{
    Transaction transaction(reg.db);
    requireRight(reg, rightToVoid(shown));
    SetTalonText(reg, shown, {});
    // The row names whoever approved the deletion.
    WriteAuswertung(reg, QString("Artikeltext löschen: Artikel %1| Bon: %2").arg(shown.id).arg(shown.orderNumber));
    transaction.commit();
}

bool mayVoidUnitOf(const Services& services, const OrderLine& line)
{
    return line.waiter == currentOperatorCode(services.session) && line.quantity > 1;
}

CancellationSlip voidSentUnit(Register& reg, const OrderLine& shown, const VoidReason& reason)
{
    Transaction transaction(reg.db);
    requireRight(reg, Right::VoidAfterSaldo);
    OrderLine line = storedLine(reg.db, shown);
    if (!mayVoidUnitOf(reg, line))
        throw Failure("Die Position \"" + line.name + "\" wurde inzwischen geändert.\nEs wurde nichts storniert.");
    line.quantity = oneLess(line.quantity);
    line.sentQuantity = std::min(oneLess(line.sentQuantity), line.quantity);
    if (reg.settings.isOn(setting::SaldoTalon))
        line.talonQuantity = oneLess(line.talonQuantity);
    line.talonQuantity = std::min(line.talonQuantity, line.quantity);
    updateOrderLine(reg.db, line);
    signLineChange(reg, line, -1);
    WriteAuswertung(reg, QString("- Menge von Artikel : %1| Bon: %2").arg(line.id).arg(line.orderNumber));
    const CancellationSlip slip = recordVoidAfterSaldo(reg, line, 1, reason);
    transaction.commit();
    return slip;
}

void voidVoucherLine(Register& reg, const OrderLine& shown)
{
    Transaction transaction(reg.db);
    const OrderLine chosen = storedLine(reg.db, shown);
    requireRight(reg, rightToVoid(chosen));
    Cents spent = 0;
    for (const OrderLine& line : linesOfSameVoucher(reg.db, chosen)) {
        if (!paysByVoucher(line.kind()))
            continue;
        spent -= line.totalCents();
        removeLine(reg, line);
        if (line.orderNumber != chosen.orderNumber)
            deleteOrderIfEmpty(reg.db, line.orderNumber); // nobody here is going to leave that order
    }
    giveVoucherBack(reg.db, chosen.voucherNumber, spent);
    transaction.commit();
}

} // namespace morvel
