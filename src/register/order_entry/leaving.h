#pragma once

#include "register/order_entry/screen_command.h"

namespace morvel {

class Settings;

/// The steps after which the settings may ask for the operator to be logged off.
enum class OrderStep { Saldo, InterimBill, Bill };

/// Never on a register without operator login.
bool logsOffAfter(const Settings& settings, OrderStep step);

/// What the order screen is to do when the step has ended the work on the order. Each of the commands closes it.
ScreenCommand commandAfter(const Settings& settings, OrderStep step);

} // namespace morvel
