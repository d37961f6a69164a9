#pragma once

#include "core/amounts.h"
#include "core/records/payment_methods.h"
#include "core/records/vouchers.h"
#include "fiscal/bookings/booked_receipt.h"
#include "printing/print_result.h"

namespace morvel {

struct Register;

/// What the operator is told of a manual number that some voucher has already.
inline constexpr const char* voucherNumberTaken = "Die Gutscheinnummer schon existiert!";

/// "25", the receipt number, the last five digits of the cents and a check digit: an EAN-13 while receipt numbers
/// have five digits.
QString generatedVoucherCode(const QString& receiptNumber, Cents amount);

/// A voucher that has been paid for.
struct SoldVoucher {
    Id voucherId = 0;
    BookedReceipt receipt;
    QString method;
    bool hasOwnCode = false; ///< the guest gets a ready-made card, so no voucher is printed
};

/// Books the bill and stores the voucher. `wanted` gives value, validity, text and customer, and the code unless one
/// is to be generated.
SoldVoucher sellVoucher(Register& reg, const Voucher& wanted, const PaymentMethod& method);

/// Prints the receipt with its copies, then the voucher. A refusal of either is the result.
PrintResult printSoldVoucher(Register& reg, const SoldVoucher& sold);

} // namespace morvel
