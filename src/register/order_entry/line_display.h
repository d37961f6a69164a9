#pragma once

#include <QString>

// What the guest reads on the customer display while an order is entered. Without a display nothing happens.

namespace morvel {

struct OrderLine;
struct Register;

/// The name, with the quantity before it unless that is 1, and the line's total at the right of the second line.
void displayLine(Register& reg, const OrderLine& line);

/// A name and one price with the currency.
void displayUnitPrice(Register& reg, const QString& name, double price);

} // namespace morvel
