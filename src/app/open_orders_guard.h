#pragma once

#include "app/ui/office_entry.h"

namespace morvel {

struct Register;

/// For the screens that must not change while this register has open orders. Then, in the screen's place, the open
/// orders of every register are listed to be settled in cash, and the screen opens once none is left.
std::function<bool(QWidget* office, OpenScreen open)> untilOrdersAreSettled(Register& reg);

} // namespace morvel
