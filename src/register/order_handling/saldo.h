#pragma once

#include <QStringList>

namespace morvel {

struct Register;

/// Sends what is new on the open order: one slip for the kitchen and one for the counter, then the talons. Returns
/// the printers that refused a slip; the lines meant for them stay unsent, so the next Saldo tries again.
[[nodiscard]] QStringList ProcessSaldo(Register& reg);

} // namespace morvel
