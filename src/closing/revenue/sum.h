#pragma once

#include "core/amounts.h"

#include <compare>

namespace morvel {

/// An amount or a quantity in millionths. Adding is exact, so a total that is a rounding tie stays one however many
/// lines it is made of.
class Sum {
public:
    constexpr Sum() = default;
    explicit Sum(double value) : millionths(toUnits(value, places)) {}
    /// A sum that a statement added up in millionths.
    static Sum ofMillionths(qint64 units)
    {
        Sum sum;
        sum.millionths = units;
        return sum;
    }

    double value() const { return fromUnits(millionths, places); }
    Sum rounded(int decimals) const { return Sum(roundTo(value(), decimals)); }
    Cents cents() const { return toCents(value()); }
    bool isZero() const { return millionths == 0; }

    Sum times(qint64 count) const
    {
        Sum product;
        product.millionths = millionths * count;
        return product;
    }

    Sum& operator+=(Sum other)
    {
        millionths += other.millionths;
        return *this;
    }
    Sum operator-() const
    {
        Sum negated;
        negated.millionths = -millionths;
        return negated;
    }
    friend Sum operator+(Sum one, Sum other) { return one += other; }
    friend Sum operator-(Sum one, Sum other) { return one += -other; }
    friend auto operator<=>(Sum, Sum) = default;

private:
    static constexpr int places = 6;
    qint64 millionths = 0;
};

} // namespace morvel
