#include "register/order_handling/bill_voids.h"

#include "core/db/transaction.h"
#include "core/records/bills.h"
#include "core/records/sold_lines.h"
#include "core/records/staff.h"
#include "core/records/void_reasons.h"
#include "core/text_keys.h"
#include "fiscal/bookings/cancellation.h"
#include "printing/documents/cancellation_receipt.h"
#include "register/order_entry/bill_printing.h"
#include "register/order_entry/register.h"
#include "register/order_handling/voucher_return.h"

namespace morvel {
namespace {

BookedVoid cancel(const Till& till, const Cancellation& cancellation, const QString& reason)
{
    Transaction transaction(till.db);
    requireRight(till, Right::CancelBill);
    BookedVoid booked{.cancellation = SaveStornoBon(till, cancellation), .reason = reason};
    // On the cancellation a voucher line has the amount that it once paid.
    for (const SoldLine& line : LoadBillLines(till.db, booked.cancellation.billId, VoidedLines::Keep)) {
        if (!paysByVoucher(line.kind()))
            continue;
        giveVoucherBack(till.db, line.voucherNumber, line.totalCents());
        booked.returnedVouchers << line.voucherNumber;
    }
    booked.returnedVouchers.removeDuplicates();
    transaction.commit();
    return booked;
}

} // namespace

BookedVoid StornoBill(const Till& till, Id billId, const VoidReason& reason)
{
    return cancel(till, {billId, reason.id}, reason.text);
}

BookedVoid StornoBillLines(const Till& till, const SoldLine& line, const VoidReason& reason)
{
    return cancel(till, {line.billId, reason.id, line.id}, reason.text);
}

PrintResult printCancellation(Register& reg, const BookedVoid& booked)
{
    const Id billId = booked.cancellation.billId;
    return PrintStornoBon(reg.devices,
                          {.title = reg.texts.GetLangText(Text::CancellationReceiptTitle),
                           .bill = billId,
                           .rows = LoadRechnungList(reg.db, billId, VoidedLines::Keep),
                           .paymentMethod = findBill(reg.db, billId).value_or(Bill()).paymentMethod,
                           .reason = booked.reason},
                          booked.drawer);
}

} // namespace morvel
