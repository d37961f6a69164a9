#include "register/order_entry/cash_slip.h"

#include "printing/documents/template_documents.h"

namespace morvel {

PrintResult bookCashMovement(const Till& till, Devices& devices, const CashMovement& movement)
{
    const BookedReceipt booked = SaveEinAusBon(till, movement);
    return PrintEinAusBeleg(devices, {.bill = booked.billId,
                                      .isWithdrawal = movement.direction == CashDirection::Withdrawal,
                                      .amount = movement.amount,
                                      .vatPercent = movement.vatPercent,
                                      .subject = movement.purpose});
}

} // namespace morvel
