#pragma once

namespace morvel {

struct Register;

/// Thanks the guest on the customer display and prints what the open order costs so far. It books and changes
/// nothing. False, with nothing printed, when the order has no lines.
bool DoZwischenrechnung(Register& reg);

} // namespace morvel
