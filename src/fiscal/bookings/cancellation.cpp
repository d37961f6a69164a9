#include "fiscal/bookings/cancellation.h"

#include "core/db/transaction.h"
#include "fiscal/bookings/receipt.h"
#include "fiscal/receipt_numbers.h"

namespace morvel {

namespace {

/// The method may have been renamed or changed since; the money goes back the way it came.
PaymentMethod methodOf(Database& db, const Bill& bill)
{
    PaymentMethod method = findPaymentMethodByName(db, bill.paymentMethod).value_or(PaymentMethod());
    method.name = bill.paymentMethod;
    method.cash = bill.cash;
    return method;
}

DraftReceipt receiptOf(const Services& services, const Bill& original, const std::vector<SoldLine>& lines, Id reasonId)
{
    DraftReceipt receipt = newReceipt(services, GetNextBonNr(services.db), methodOf(services.db, original));
    receipt.takesBack = original;
    receipt.bill.text = cancellationBillText;
    receipt.bill.tableText = "Storno-Bon";
    receipt.bill.customerId = original.customerId;
    receipt.bill.eatIn = original.eatIn;
    for (SoldLine line : lines) {
        line.price = -line.price;
        line.voidReasonId = reasonId;
        line.personalId = receipt.bill.personalId;
        receipt.lines.push_back({line});
    }
    return receipt;
}

} // namespace

BookedReceipt SaveStornoBon(const Till& till, const Cancellation& cancellation)
{
    Transaction transaction(till.db);
    const std::optional<Bill> original = findBill(till.db, cancellation.billId);
    std::vector<SoldLine> lines = LoadBillLines(till.db, cancellation.billId, VoidedLines::Skip);
    if (cancellation.lineId)
        std::erase_if(lines, [&](const SoldLine& line) { return line.id != cancellation.lineId; });
    if (!original || !original->isVoidable() || lines.empty())
        throw StaleBooking("Es kann nicht storniert werden.\nDer Bon oder Artikel ist bereits storniert oder nicht "
                           "stornierbar.");

    for (const SoldLine& line : lines)
        markSoldLineVoided(till.db, line.id);
    if (!cancellation.lineId)
        markBillVoided(till.db, original->id);
    const BookedReceipt booked =
        storeReceipt(till, receiptOf(till, *original, lines, cancellation.reasonId), Signing::ByTse);
    WriteAuswertung(till, "Artikel stornieren | Bon: " + booked.number + " | zu Bon: " + original->number);
    transaction.commit();
    return booked;
}

} // namespace morvel
