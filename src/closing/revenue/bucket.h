#pragma once

#include "closing/revenue/sum.h"
#include "core/records/line_kind.h"

#include <cmath>

namespace morvel {

/// The sums over a class of sold lines, from which each report picks its own.
struct Bucket {
    Sum gross; ///< each line in whole cents, as its bill charged it, so that reports, drawer and journal agree
    Sum vat;   ///< each line on its own, as ofLine and ofReceiptLine say; never from a total
    Sum quantity;
    Sum wholeQuantity; ///< rounded after each line
    Sum linesRounded;  ///< each line's quantity rounded on its own, halves to the even number
    Sum unitPrices;
    int lines = 0;

    /// The bucket of a single line.
    static Bucket ofLine(double quantity, double unitPrice, double vatRate, int vatPlaces = 3);

    /// That of a line of a receipt, whose VAT is what the receipt's journal position holds; so the VAT of a rate is
    /// the sum of its receipts' VAT, and rounded once it agrees with the export to the cent.
    static Bucket ofReceiptLine(LineKind kind, double quantity, double unitPrice, double vatRate);

    /// So many lines alike as one, for lines whose quantity has no half unit (`halfUnitLines`).
    Bucket times(int count) const;

    /// Adds the bucket of a single line, or of lines alike from `times`.
    void add(const Bucket& line);
};

/// For a statement that sums lines alike of `tbl_vwaren v`: how many of them have a quantity with a half unit. The
/// whole quantity is rounded after each line, halves to the even number, so such a line adds what the lines before it
/// leave; where there is one, the lines must be read one by one, in their order. Any other line adds its own quantity
/// rounded, wherever it comes.
inline constexpr const char* halfUnitLines =
    "SUM(CASE WHEN CAST(ROUND(ABS(v.ProdVol) * 1000000) AS BIGINT) % 1000000 = 500000 THEN 1 ELSE 0 END)";

/// The test of `halfUnitLines` for a line read by the program, in the millionths that `Sum` keeps.
inline bool hasHalfUnit(double quantity)
{
    if (std::abs(quantity) < 1e12 && quantity == std::trunc(quantity))
        return false; // most lines are of whole items, which need not be counted in millionths
    return toUnits(std::abs(quantity), 6) % 1000000 == 500000;
}

/// While one lives, the summing reports read each line on its own in their order, also where lines alike could be
/// summed; what their sums of lines alike are checked against.
class LinesOneByOne {
public:
    LinesOneByOne();
    ~LinesOneByOne();
    LinesOneByOne(const LinesOneByOne&) = delete;
    LinesOneByOne& operator=(const LinesOneByOne&) = delete;

    static bool held();
};

/// A bucket with the part of it that was voided.
struct Block {
    Bucket all;
    Bucket voided;

    void add(const Bucket& line, bool isVoid);
};

} // namespace morvel
