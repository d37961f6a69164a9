#include "fiscal/bookings/cancellation.h"

#include "core/db/transaction.h"
#include "fiscal/bookings/receipt.h"
#include "fiscal/receipt_numbers.h"

#include <algorithm>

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

DraftReceipt receiptOf(Transaction& transaction, const Services& services, const Bill& original,
                       const std::vector<SoldLine>& lines, Id reasonId)
{
    DraftReceipt receipt =
        newReceipt(services, GetNextBonNr(transaction, services.db), methodOf(services.db, original));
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

/// Marks the chosen lines as voided and returns what the bill loses by that: those lines, and the part of the
/// customer's discount that fell on them, since the guest gets back no more than was paid.
std::vector<SoldLine> voidLines(Database& db, const Cancellation& cancellation)
{
    const std::vector<SoldLine> before = LoadBillLines(db, cancellation.billId, VoidedLines::Skip);
    const auto isChosen = [&](const SoldLine& line) { return !cancellation.lineId || line.id == cancellation.lineId; };
    for (const SoldLine& line : before) {
        if (isChosen(line))
            markSoldLineVoided(db, line.id);
    }

    const std::vector<SoldLine> after = LoadBillLines(db, cancellation.billId, VoidedLines::Skip);
    std::vector<SoldLine> lost;
    for (SoldLine line : before) {
        const auto rest = std::ranges::find(after, line.id, &SoldLine::id);
        if (rest == after.end()) {
            if (!isChosen(line))
                markSoldLineVoided(db, line.id); // a discount with nothing left to discount
            lost.push_back(line);
        } else if (rest->totalCents() != line.totalCents()) {
            line.price = fromCents(line.totalCents() - rest->totalCents());
            lost.push_back(line);
        }
    }
    return lost;
}

} // namespace

BookedReceipt SaveStornoBon(const Till& till, const Cancellation& cancellation)
{
    Transaction transaction(till.db);
    const std::optional<Bill> original = findBill(till.db, cancellation.billId);
    const std::vector<SoldLine> lines = voidLines(till.db, cancellation);
    if (!original || !original->isVoidable() || lines.empty())
        throw StaleBooking("Es kann nicht storniert werden.\nDer Bon oder Artikel ist bereits storniert oder nicht "
                           "stornierbar.");

    if (!cancellation.lineId)
        markBillVoided(till.db, original->id);
    const BookedReceipt booked =
        storeReceipt(transaction, till, receiptOf(transaction, till, *original, lines, cancellation.reasonId));
    WriteAuswertung(till, "Artikel stornieren | Bon: " + booked.number + " | zu Bon: " + original->number);
    transaction.commit();
    return booked;
}

} // namespace morvel
