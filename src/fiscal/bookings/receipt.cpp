#include "fiscal/bookings/receipt.h"

#include "core/dates.h"
#include "core/records/closings.h"
#include "core/records/operator_code.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "fiscal/bookings/receipt_journal.h"
#include "fiscal/journal/order_journal.h"
#include "fiscal/receipt_numbers.h"
#include "fiscal/tse/signer.h"
#include "fiscal/vat.h"

#include <optional>

namespace morvel {

namespace {

void complete(Transaction& transaction, const Services& services, DraftReceipt& receipt)
{
    Bill& bill = receipt.bill;
    bill.date = services.clock.now();
    bill.ended = formatIsoDateTime(bill.date);
    if (receipt.orderNumber != 0 && bill.started.isEmpty())
        bill.started = orderJournalStart(services.db, receipt.orderNumber);
    if (bill.started.isEmpty())
        bill.started = bill.ended;
    if (!receipt.operatorLogin)
        receipt.operatorLogin = GetPersonalName(services.db, bill.personalId, NameForm::Login);
    bill.paymentMethod = receipt.method.name;
    bill.cash = receipt.method.cash;
    if (bill.journalId.isEmpty())
        bill.journalId = nextFinalBonId(transaction, services.db);

    Cents total = 0;
    Cents tip = 0;
    for (ReceiptLine& line : receipt.lines) {
        SoldLine& sold = line.sold;
        sold.date = bill.date;
        sold.registerId = bill.registerId;
        if (sold.personalId == 0)
            sold.personalId = bill.personalId;
        if (sold.quantity != 0)
            sold.vat = withVatKey(services.db, sold.vat);
        (sold.kind() == LineKind::Tip ? tip : total) += sold.totalCents();
    }
    bill.total = fromCents(total);
    bill.tip = fromCents(tip);
}

/// The journal rows are made between the start and the finish, so that a failure while they are made ends as an
/// abort. The TSE signs meanwhile. On a server they go with the commit, after the signature: one that the server
/// refuses rolls the payment back, which then signs its reversal.
void journalAndSign(Transaction& transaction, const Till& till, DraftReceipt& receipt,
                    const std::function<void()>& meanwhile)
{
    const JournalRecord record{till.session.strKassenID, GetNextZAbschlagNr(till.db), receipt.bill.journalId};
    TseTransaction started = till.tse.TSEStartTransaction(transaction);
    const ReceiptJournal journal = receiptJournal(till, record, receipt);
    till.tse.expectFinish(started, journal.process);
    writeReceiptJournal(till, record, receipt, journal);
    if (meanwhile)
        meanwhile();
    const Signature signature = till.tse.TSEFinishTransaction(started, journal.process);
    InsertTSETransaktion(till.db, record, journal.process, signature);
    receipt.bill.tseTransaction = signature.transactionNumber;
    receipt.bill.tseCounter = signature.counter;
    receipt.bill.tseSignature = signature.value;
}

} // namespace

DraftReceipt newReceipt(const Services& services, const QString& number, const PaymentMethod& method)
{
    DraftReceipt receipt;
    receipt.bill.number = number;
    receipt.bill.personalId = currentPersonalId(services.session);
    receipt.bill.registerId = services.session.strKassenID;
    receipt.method = method;
    return receipt;
}

ReceiptLine singleLine(const QString& plu, const QString& name, Cents amount, const Vat& vat)
{
    ReceiptLine line;
    line.sold.plu = plu;
    line.sold.name = name;
    line.sold.price = fromCents(amount);
    line.sold.quantity = 1;
    line.sold.vat = vat;
    return line;
}

PaymentMethod paymentMethodNamed(Database& db, const QString& name)
{
    const auto method = findPaymentMethodByName(db, name);
    if (!method)
        throw Failure(QString("Die Zahlungsmethode \"%1\" gibt es nicht. Es wurde nichts gebucht.").arg(name));
    return *method;
}

BookedReceipt storeReceipt(Transaction& transaction, const Till& till, DraftReceipt receipt,
                           const std::function<void()>& meanwhile)
{
    complete(transaction, till, receipt);
    journalAndSign(transaction, till, receipt, meanwhile);
    BookedReceipt booked{.billId = insertBill(transaction, till, receipt.bill),
                         .number = receipt.bill.number,
                         .bill = std::move(receipt.bill),
                         .operatorLogin = std::move(*receipt.operatorLogin)};
    booked.bill.id = booked.billId;
    for (ReceiptLine& line : receipt.lines) {
        line.sold.billId = booked.billId;
        booked.lines.push_back(std::move(line.sold));
    }
    insertSoldLines(till, booked.lines);
    noteCounterAfterCommit(till, setting::StartBonNummer, booked.number);
    return booked;
}

} // namespace morvel
