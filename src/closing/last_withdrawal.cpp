#include "closing/last_withdrawal.h"

#include "printing/devices.h"
#include "register/order_entry/cash_slip.h"

namespace morvel {

QString withdrawalPurpose(ClosingPlace place)
{
    return place == ClosingPlace::Register ? "BAR-Geld Entnahme" : "Entnahme";
}

PrintResult withdrawBeforeClosing(const Till& till, Devices& devices, Cents amount, ClosingPlace place)
{
    PrintResult slip = bookCashMovement(
        till, devices,
        {.direction = CashDirection::Withdrawal, .amount = fromCents(amount), .purpose = withdrawalPurpose(place)});
    if (place == ClosingPlace::Office)
        devices.OpenCashDrawer();
    return slip;
}

} // namespace morvel
