#include "closing/last_withdrawal.h"

#include "fiscal/bookings/cash_movement.h"
#include "printing/devices.h"
#include "printing/documents/template_documents.h"

namespace morvel {

QString withdrawalPurpose(ClosingPlace place)
{
    return place == ClosingPlace::Register ? "BAR-Geld Entnahme" : "Entnahme";
}

PrintResult withdrawBeforeClosing(const Till& till, Devices& devices, Cents amount, ClosingPlace place)
{
    const CashMovement withdrawal{
        .direction = CashDirection::Withdrawal, .amount = fromCents(amount), .purpose = withdrawalPurpose(place)};
    const BookedReceipt booked = SaveEinAusBon(till, withdrawal);
    PrintResult slip = PrintEinAusBeleg(
        devices,
        {.bill = booked.billId, .isWithdrawal = true, .amount = withdrawal.amount, .subject = withdrawal.purpose});
    if (place == ClosingPlace::Office)
        devices.OpenCashDrawer();
    return slip;
}

} // namespace morvel
