#pragma once

#include "closing/revenue/sum.h"
#include "core/records/line_kind.h"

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

    /// Adds the bucket of a single line.
    void add(const Bucket& line);
};

/// A bucket with the part of it that was voided.
struct Block {
    Bucket all;
    Bucket voided;

    void add(const Bucket& line, bool isVoid);
};

} // namespace morvel
