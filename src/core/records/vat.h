#pragma once

namespace morvel {

/// The VAT of an article or a line. Two keys may share a rate, so the key is kept beside it.
struct Vat {
    int key = 0; ///< UST_SCHLUESSEL of the fiscal journal
    double percent = 0;

    bool operator==(const Vat&) const = default;
};

} // namespace morvel
