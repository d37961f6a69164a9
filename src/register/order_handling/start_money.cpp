#include "register/order_handling/start_money.h"

#include "core/records/closings.h"
#include "fiscal/period.h"
#include "register/order_entry/cash_slip.h"
#include "register/order_entry/register.h"

namespace morvel {

std::optional<PrintResult> correctStartMoney(Register& reg, Cents counted)
{
    const Cents surplus = counted - expectedCash(reg.db);
    if (surplus == 0)
        return std::nullopt;
    return bookCashMovement(reg, reg.devices,
                            {.direction = surplus > 0 ? CashDirection::Deposit : CashDirection::Withdrawal,
                             .amount = fromCents(std::abs(surplus)),
                             .purpose = surplus > 0 ? "Einlage" : "Entnahme"});
}

} // namespace morvel
