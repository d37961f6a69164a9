#include "core/amounts.h"

#include "core/failure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace morvel {

namespace {

constexpr int placesOfPlainNumbers = 6;
constexpr double largestTypedAmount = 999'999'999.99; // a whole cent, so that what it rounds to reads back

qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

/// Writes the digits of the units with the decimal mark before the last `places`, and grouped in threes before it,
/// into `out`, which has room for 48 characters; returns their number.
template <class Char>
qsizetype writeUnits(Char* out, qint64 units, int places, Char decimalMark, Char groupMark, bool grouped)
{
    if (places < 0 || places > 18)
        throw ProgramError(QString("An amount cannot have %1 decimal places.").arg(places));
    char digits[20]; // the lowest first, at least one before the mark
    int count = 0;
    for (quint64 rest = units < 0 ? 0 - quint64(units) : quint64(units); rest != 0 || count <= places; rest /= 10)
        digits[count++] = static_cast<char>('0' + rest % 10);
    Char* end = out;
    if (units < 0)
        *end++ = Char('-');
    const int whole = count - places;
    for (int position = 0; position < count; ++position) {
        if (position == whole)
            *end++ = decimalMark;
        else if (grouped && position > 0 && position < whole && (whole - position) % 3 == 0)
            *end++ = groupMark;
        *end++ = Char(digits[count - 1 - position]);
    }
    return end - out;
}

QString formatUnits(qint64 units, int places, QChar decimalMark, bool grouped)
{
    QChar text[48];
    return QString(text, writeUnits(text, units, places, decimalMark, QChar(u'.'), grouped));
}

QString formatShortest(double value, QChar decimalMark)
{
    qint64 units = toUnits(value, placesOfPlainNumbers);
    int places = placesOfPlainNumbers;
    for (; places > 0 && units % 10 == 0; --places)
        units /= 10;
    return formatUnits(units, places, decimalMark, false);
}

} // namespace

qint64 toUnits(double value, int places)
{
    const double scaled = std::abs(value) * static_cast<double>(powerOfTen(places));
    if (!(scaled < 9e18))
        throw Failure("Der Betrag ist zu groß.");

    // The margin covers the error that a few multiplications leave on a decimal tie, and is far below the distance
    // of any real amount from one.
    const double margin = std::min(1e-8 + scaled * 2e-14, 1e-3);
    const double excess = scaled - std::floor(scaled) - 0.5;
    auto units = static_cast<qint64>(scaled);
    if (std::abs(excess) <= margin ? units % 2 != 0 : excess > 0)
        ++units;
    return value < 0 ? -units : units;
}

double fromUnits(qint64 units, int places)
{
    return static_cast<double>(units) / static_cast<double>(powerOfTen(places));
}

double roundTo(double value, int places)
{
    return fromUnits(toUnits(value, places), places);
}

double withoutNoise(double value)
{
    return roundTo(value, placesOfPlainNumbers);
}

Cents toCents(double amount)
{
    return toUnits(amount, 2);
}

double fromCents(Cents cents)
{
    return fromUnits(cents, 2);
}

double vatInGross(double gross, double ratePercent)
{
    return gross * ratePercent / (100 + ratePercent);
}

double lineGross(double quantity, double unitPrice)
{
    return fromCents(toCents(quantity * unitPrice));
}

double lineVat(double gross, double ratePercent, int places)
{
    return roundTo(vatInGross(gross, ratePercent), places);
}

QString formatAmount(double amount)
{
    return formatCents(toCents(amount));
}

QString formatCents(Cents cents)
{
    return formatUnits(cents, 2, u',', true);
}

QString formatFixed(double value, int places)
{
    return formatUnits(toUnits(value, places), places, u',', false);
}

QString formatNumber(double value)
{
    return formatShortest(value, u',');
}

QString formatWithPoint(double value, int places)
{
    return formatUnits(toUnits(value, places), places, u'.', false);
}

void appendWithPoint(QByteArray& bytes, double value, int places)
{
    char text[48];
    bytes.append(text, writeUnits(text, toUnits(value, places), places, '.', '.', false));
}

QString formatNumberWithPoint(double value)
{
    return formatShortest(value, u'.');
}

std::optional<double> parseAmount(const QString& text)
{
    static const QRegularExpression plain(R"(^[-+]?([0-9]+[.,]?[0-9]*|[.,][0-9]+)$)");
    static const QRegularExpression grouped(R"(^[-+]?[0-9]{1,3}(\.[0-9]{3})+(,[0-9]*)?$)");

    QString number = text.trimmed();
    if (!plain.match(number).hasMatch()) {
        if (!grouped.match(number).hasMatch())
            return std::nullopt;
        number.remove(u'.');
    }
    bool readable = false;
    const double value = number.replace(u',', u'.').toDouble(&readable);
    if (!readable || std::abs(value) > largestTypedAmount)
        return std::nullopt;
    return value;
}

std::optional<qint64> parseInteger(const QString& text)
{
    bool readable = false;
    const qint64 value = text.toLongLong(&readable);
    return readable && !text.contains(QChar::Null) ? std::optional(value) : std::nullopt; // Qt stops reading there
}

} // namespace morvel
