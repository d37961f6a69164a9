#include "fiscal/bookings/cash_movement.h"

#include "core/db/transaction.h"
#include "core/records/staff.h"
#include "fiscal/bookings/payment.h"
#include "fiscal/bookings/receipt.h"
#include "fiscal/period.h"
#include "fiscal/receipt_numbers.h"
#include "fiscal/vat.h"

namespace morvel {

BookedReceipt SaveEinAusBon(const Till& till, const CashMovement& movement)
{
    const Cents amount = toCents(movement.amount);
    if (amount <= 0)
        throw Failure("Der Betrag muss größer als 0 sein.");
    const bool deposit = movement.direction == CashDirection::Deposit;
    const QString name = deposit ? "Einlage" : "Entnahme";
    PaymentMethod cash;
    cash.name = cashMethodName;
    cash.cash = true;

    Transaction transaction(till.db);
    if (movement.byHand)
        requireRight(till, Right::CashInOut);
    // Read inside the transaction, so that a payment or withdrawal of another register can't slip in between.
    if (const Cents drawer = deposit ? 0 : expectedCash(till.db); !deposit && amount > drawer)
        throw Failure(QString("Die Entnahme ist größer als das Bargeld in der Kasse. In der Kasse sollten %1 EUR sein.")
                          .arg(formatCents(drawer)));
    DraftReceipt receipt = newReceipt(till, GetNextBonNr(transaction, till.db), cash);
    receipt.bill.text = name;
    receipt.bill.deposit = deposit;
    receipt.bill.withdrawal = !deposit;
    receipt.cashMovementCase = movement.businessCase;
    receipt.lines = {singleLine({}, name, deposit ? amount : -amount, {vat_key::notTaxable, movement.vatPercent})};
    const BookedReceipt booked = storeReceipt(transaction, till, receipt);
    WriteAuswertung(till,
                    QString("%1: %2 | Bon: %3 | %4").arg(name, formatCents(amount), booked.number, movement.purpose));
    transaction.commit();
    return booked;
}

} // namespace morvel
