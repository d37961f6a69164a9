#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Amounts are stored as doubles, rounded only here, and summed as integers. All texts are German whatever the
// host's locale, and never show a negative zero.

namespace morvel {

using Cents = qint64;

/// The value as a whole number of 10^-places. Ties go to the even neighbour, judged on the decimal value: 2.675 is a
/// tie although the nearest double lies below it. Throws for a value too large to be an amount.
qint64 toUnits(double value, int places);
double fromUnits(qint64 units, int places);
double roundTo(double value, int places);

/// Keeps a sum such as 1,1 - 1 from being stored as 0,10000000000000009.
double withoutNoise(double value);

Cents toCents(double amount);
double fromCents(Cents cents);

/// The VAT contained in a gross amount, unrounded.
double vatInGross(double gross, double ratePercent);

/// What a sold line charges: its quantity times its unit price, in whole cents.
double lineGross(double quantity, double unitPrice);
/// The VAT that a line's gross holds at its rate, rounded on its own to `places`.
double lineVat(double gross, double ratePercent, int places);

/// "1.234,50"
QString formatAmount(double amount);
QString formatCents(Cents cents);

/// "1234,50": fixed places, no grouping.
QString formatFixed(double value, int places);

/// "2", "0,5", "10,7": for quantities and rates; no grouping, no trailing zeros.
QString formatNumber(double value);

/// "1234.50": fixed places with a decimal point, for signed data and exports.
QString formatWithPoint(double value, int places);
/// The same characters, appended to bytes as they are written.
void appendWithPoint(QByteArray& bytes, double value, int places);

/// "0.5": like formatNumber, with a decimal point.
QString formatNumberWithPoint(double value);

/// Reads a typed amount, quantity or rate: "1.234,50", "2,5", "-3", and a lone point as the decimal comma ("2.50").
/// Nothing for any other text, for the empty one, and from a billion up.
std::optional<double> parseAmount(const QString& text);

/// Reads a whole number of digits with an optional minus sign.
std::optional<qint64> parseInteger(const QString& text);

} // namespace morvel
