#include "fiscal/bookings/voucher_trade.h"

#include "core/db/transaction.h"
#include "core/records/vouchers.h"
#include "fiscal/bookings/receipt.h"
#include "fiscal/receipt_numbers.h"

namespace morvel {

namespace {

/// An imported voucher may be numbered like an unrelated receipt, so the line must carry its code too.
std::optional<SoldLine> findSaleLine(Database& db, const Voucher& voucher)
{
    return db.find("SELECT l.* FROM tbl_bestellungen b JOIN tbl_vwaren l ON l.BonNr = b.ID "
                   "WHERE b.Rechnungsnr = ? AND l.PLU = ? AND l.prodEAN = ? ORDER BY l.ID DESC",
                   {voucher.number, lineKindCode(LineKind::VoucherSold), voucher.code}, readSoldLine);
}

void describeRefund(Bill& bill, const Bill& sale, const QString& reason)
{
    bill.text = typedBillText(reason);
    bill.voided = true;
    bill.guests = 1;
    bill.paid = sale.paid;
    bill.given = sale.given;
    bill.customerId = sale.customerId;
    bill.customerText = sale.customerText;
    bill.registerId = sale.registerId;
    bill.eatIn = sale.eatIn;
}

} // namespace

BookedReceipt SaveGutscheinVerkauf(const Till& till, const VoucherSale& sale)
{
    const Cents amount = toCents(sale.amount);
    if (amount <= 0)
        throw Failure("Der Betrag muss größer als 0 sein.");
    const Vat vat = voucherVat(till.settings);

    Transaction transaction(till.db);
    DraftReceipt receipt = newReceipt(till, sale.receiptNumber, paymentMethodNamed(till.db, sale.method));
    receipt.name = "GutscheinVerkauf";
    receipt.orderNumber = sale.orderNumber;
    receipt.bill.text = "Gutschein " + formatCents(amount);
    receipt.bill.paid = sale.paid;
    receipt.bill.customerId = sale.customerId;
    receipt.bill.customerText = sale.customerText;
    receipt.bill.guests = 1;
    receipt.bill.eatIn = true;
    receipt.lines = {singleLine(lineKindCode(LineKind::VoucherSold), receipt.bill.text, amount, vat)};
    receipt.lines.front().sold.voucherNumber = sale.code;
    const BookedReceipt booked = storeReceipt(transaction, till, receipt);
    transaction.commit();
    return booked;
}

std::optional<BookedReceipt> StornoGutscheinBon(const Till& till, const Voucher& voucher, const QString& reason,
                                                const QString& method)
{
    Transaction transaction(till.db);
    std::optional<SoldLine> line = findSaleLine(till.db, voucher);
    if (!line)
        return std::nullopt;
    line->plu = lineKindCode(LineKind::VoucherSaleCancelled);
    line->name = "Storno GS: " + voucher.number;
    line->price = -roundTo(voucher.value, 2);
    line->voided = true;

    DraftReceipt receipt = newReceipt(till, GetNextBonNr(transaction, till.db), paymentMethodNamed(till.db, method));
    receipt.name = "GutscheinStorno";
    receipt.takesBack = findBill(till.db, line->billId);
    receipt.lines = {{*line}};
    describeRefund(receipt.bill, receipt.takesBack.value(), reason);
    const BookedReceipt booked = storeReceipt(transaction, till, receipt);
    WriteAuswertung(till, "Storno Gutschein: " + booked.number + "| " + method);
    transaction.commit();
    return booked;
}

} // namespace morvel
