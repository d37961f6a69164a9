#pragma once

#include "closing/closing_place.h"
#include "core/amounts.h"
#include "printing/print_result.h"

namespace morvel {

class Devices;
struct Till;

/// What the slip of a withdrawal from the closing panel names as its purpose.
QString withdrawalPurpose(ClosingPlace place);

/// Books the withdrawal and prints its slip; in the office the drawer opens too. When it throws, nothing is booked.
PrintResult withdrawBeforeClosing(const Till& till, Devices& devices, Cents amount, ClosingPlace place);

} // namespace morvel
