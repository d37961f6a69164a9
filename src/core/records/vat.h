#pragma once

namespace morvel {

/// The VAT keys that the journal's format fixes.
namespace vat_key {
inline constexpr int general = 1;
inline constexpr int reduced = 2;
inline constexpr int notTaxable = 5;
inline constexpr int notDeterminable = 7;
} // namespace vat_key

/// The VAT of an article or a line. Two keys may share a rate, so the key is kept beside it.
struct Vat {
    int key = 0; ///< UST_SCHLUESSEL of the fiscal journal
    double percent = 0;

    bool operator==(const Vat&) const = default;
};

} // namespace morvel
