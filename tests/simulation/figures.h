#pragma once

#include <QString>

// The simulation's own arithmetic, in whole numbers: it must not share a rounding fault with the program.

namespace morvel::simulation {

using Cents = qint64;
/// A quantity in thousandths.
using Quantity = qint64;
inline constexpr Quantity one = 1000;

/// The VAT keys in use.
enum class Vat { General = 1, Reduced = 2, NotTaxable = 5 };
int percentOf(Vat vat);

/// The quotient, rounded half to even.
qint64 divided(qint64 dividend, qint64 divisor);

/// "1.234,50"
QString money(Cents amount);
/// "1234,50", as it is tapped on a keypad.
QString typed(Cents amount);
/// "2" or "0,5"
QString quantityText(Quantity quantity);

/// Ends the run: the program and the simulation disagree.
[[noreturn]] void fault(const QString& what);
void expectText(const QString& what, const QString& found, const QString& expected);

} // namespace morvel::simulation
