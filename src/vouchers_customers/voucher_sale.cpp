#include "vouchers_customers/voucher_sale.h"

#include "core/db/transaction.h"
#include "core/records/staff.h"
#include "fiscal/bookings/voucher_trade.h"
#include "fiscal/receipt_numbers.h"
#include "printing/documents/voucher_print.h"
#include "register/order_entry/bill_printing.h"
#include "register/order_entry/register.h"

namespace morvel {

QString generatedVoucherCode(const QString& receiptNumber, Cents amount)
{
    constexpr int amountDigits = 5;
    const QString body = voucherCodePrefix + receiptNumber +
                         QString::number(amount).rightJustified(amountDigits, u'0').right(amountDigits);
    int sum = 0;
    for (qsizetype place = 0; place < body.size(); ++place)
        sum += body[place].digitValue() * (place % 2 == 0 ? 1 : 3);
    return body + QString::number((10 - sum % 10) % 10);
}

SoldVoucher sellVoucher(Register& reg, const Voucher& wanted, const PaymentMethod& method)
{
    SoldVoucher sold{.method = method.name, .hasOwnCode = !wanted.code.isEmpty()};
    Transaction transaction(reg.db);
    if (sold.hasOwnCode && GutscheinExists(reg.db, wanted.code))
        throw Failure(voucherNumberTaken);

    Voucher voucher = wanted;
    voucher.value = roundTo(wanted.value, 2);
    voucher.number = GetNextBonNr(transaction, reg.db);
    if (!sold.hasOwnCode)
        voucher.code = generatedVoucherCode(voucher.number, toCents(voucher.value));
    voucher.seller = currentOperatorCode(reg.session);
    voucher.sellerLogin = GetPersonalLogin(reg);
    sold.voucherId = SaveGutschein(reg, voucher);
    sold.receipt = SaveGutscheinVerkauf(reg, {.receiptNumber = voucher.number,
                                              .amount = voucher.value,
                                              .code = voucher.code,
                                              .method = method.name,
                                              .paid = !method.drawer,
                                              .customerId = voucher.customerId,
                                              .customerText = voucher.customerText,
                                              .orderNumber = reg.order.lngBonID});
    transaction.commit();
    return sold;
}

PrintResult printSoldVoucher(Register& reg, const SoldVoucher& sold)
{
    const PrintResult receipt = printStoredBill(reg, sold.receipt.billId, {.copies = Copies::AsConfigured});
    WriteAuswertung(reg, "Rechnung drucken: " + sold.receipt.number + "| " + sold.method);
    if (sold.hasOwnCode)
        return receipt;
    const PrintResult voucher = PrintGutscheinByID(reg.devices, sold.voucherId, VoucherMark::None);
    if (voucher.taken())
        WriteAuswertung(reg, "Gutschein drucken: " + sold.receipt.number);
    return receipt.refused() ? receipt : voucher;
}

} // namespace morvel
