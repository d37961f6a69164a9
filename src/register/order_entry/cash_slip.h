#pragma once

#include "fiscal/bookings/cash_movement.h"
#include "printing/print_result.h"

namespace morvel {

class Devices;

/// Books a deposit or withdrawal and prints its slip. When it throws, nothing is booked.
PrintResult bookCashMovement(const Till& till, Devices& devices, const CashMovement& movement);

} // namespace morvel
