#pragma once

#include "core/amounts.h"

#include <vector>

namespace morvel {

class DocumentBuilder;
struct PrintRow;

/// A receipt's gross sums by VAT rate. It goes by the rate that each line was sold at, not by its VAT key: keys share
/// rates and change them, and the column must add up to the receipt's total.
class VatTable {
public:
    void add(const PrintRow& row);
    Cents total() const;

    /// The heading and one line per rate, in the order of the configured rates; other rates come last.
    void write(DocumentBuilder& out) const;

private:
    struct Share {
        double percent;
        Cents gross;
    };

    std::vector<Share> shares;
};

} // namespace morvel
