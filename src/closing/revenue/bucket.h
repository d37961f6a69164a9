#pragma once

#include "closing/revenue/sum.h"
#include "core/records/line_kind.h"

namespace morvel {

/// The sums over a class of sold lines, from which each report picks its own.
struct Bucket {
    Sum gross; ///< each line in whole cents, as its bill charged it, so that reports, drawer and journal agree
    Sum vat;   ///< each line's as the receipt's journal position holds it, so that a rate's sum is its receipts' VAT
    Sum quantity;
    Sum wholeQuantity; ///< rounded after each line
    Sum unitPrices;
    int lines = 0;

    /// The bucket of a single line.
    static Bucket ofLine(LineKind kind, double quantity, double unitPrice, double vatRate);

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
