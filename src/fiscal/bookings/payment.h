#pragma once

#include "core/records/order_lines.h"
#include "fiscal/bookings/booked_receipt.h"
#include "fiscal/till.h"

#include <vector>

namespace morvel {

/// The name of the payment method that is expected to exist for cash.
inline constexpr const char* cashMethodName = "Bar";

/// One row of the booking list.
struct PaidLine {
    /// As the guest was shown it. An ingredient or side-dish row, which is no stored line, is booked as a mere text;
    /// a discount row is passed over, since the booking makes its own.
    OrderLine line;

    /// How much of it is paid now. Texts and vouchers always go whole.
    double quantity = 0;
};

/// The booking list that pays these lines in full.
std::vector<PaidLine> paidInFull(const std::vector<OrderLine>& lines);

/// What is paid of an order, by whom and how.
struct Payment {
    Id orderNumber = 0;
    std::vector<PaidLine> lines;
    Id personalId = 0; ///< the bill's operator, without the register prefix; 0 for the one logged in
    bool paid = true;  ///< Bezahlt
    QString method = cashMethodName;
    double given = 0;
    bool eatIn = true;
    Id customerId = 0;
    double discountPercent = 0;
    bool customerAsShown = false; ///< refuse customer and discount when the order's table row has others by now
    QString customerText;
    double tip = 0;
    QString tableText;
    Id levelId = 0;
    Id tableNumber = 0;
    OrderKind orderKind = OrderKind::Table;
    QString address;
    int guests = 1;
};

/// Books a paid bill, with its discount and tip lines. It takes what was paid off the order and out of stock, and
/// reopens a remainder voucher. With the order's last line it ends the order's journal rows; freeing the table is
/// left to the caller.
///
/// Throws StaleBooking when a line is gone, has another price, or has less left than is to be paid, and when asked,
/// when customer or discount are no longer those of the order's table row.
BookedReceipt SaveBon(const Till& till, const Payment& payment);

} // namespace morvel
