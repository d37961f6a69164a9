#pragma once

#include "core/records/vouchers.h"
#include "fiscal/bookings/booked_receipt.h"
#include "printing/print_result.h"
#include "register/order_entry/voucher_remainder.h"

#include <functional>
#include <optional>
#include <vector>

namespace morvel {

enum class ReceiptLayout;
class Checkout;
struct Register;

/// What the waiter was asked on the way to the bill.
struct BillChoices {
    int guests = 1;
    QString address;
    std::optional<Remainder> remainder; ///< to be left on its voucher
};

/// A bill that has been booked.
struct PaidBill {
    BookedReceipt receipt;
    bool orderSettled = false;               ///< no line is left, and the table is free
    std::optional<Voucher> remainderVoucher; ///< with all that is left on it now
};

/// What can stay on a voucher when the marked lines are paid.
std::optional<Remainder> possibleRemainder(const Checkout& checkout);

/// What the guest has to pay once the remainder is set aside.
Cents amountDue(const Checkout& checkout, const BillChoices& choices);

/// The marked lines in the grid's order, with their quantities to pay.
std::vector<PaidLine> BuildPayList(const Checkout& checkout);

/// Books the marked lines of the open order as one bill. Remainder, bill and the freeing of the table are one
/// transaction. Throws StaleBooking when the order is no longer what the checkout shows.
///
/// `print`, which must not throw, runs first after the commit: the guest does not wait while the settings file takes
/// the receipt number.
PaidBill PayBon(Register& reg, const Checkout& checkout, const BillChoices& choices,
                const std::function<void(const PaidBill&)>& print);

/// Prints the receipt, which may open the drawer, and its copy, and thanks the guest on the display.
PrintResult printPaidBill(Register& reg, const PaidBill& paid, ReceiptLayout layout);

} // namespace morvel
