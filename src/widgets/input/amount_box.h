#pragma once

class QLineEdit;

namespace morvel {

/// Whether a box may hold an amount below zero.
enum class AmountSign { AboveZero, MayBeNegative };

/// Lets the box take only what an amount can hold: digits, one decimal comma or point with at most `decimals`
/// places, and a leading minus where the amount may be negative. Keys of a keypad that set the text are not held up;
/// whoever reads the box still checks what it holds.
void acceptAmountsOnly(QLineEdit* box, AmountSign sign = AmountSign::AboveZero, int decimals = 2);

} // namespace morvel
