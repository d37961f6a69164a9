#pragma once

#include "core/records/vat.h"

namespace morvel {

class Database;
struct Services;

/// The VAT keys that the journal's format fixes.
namespace vat_key {
inline constexpr int general = 1;
inline constexpr int reduced = 2;
inline constexpr int notTaxable = 5;
inline constexpr int notDeterminable = 7;
} // namespace vat_key

/// The VAT with its key, which is looked up by the rate when it is 0.
Vat withVatKey(Database& db, Vat vat);

bool TaxRateExists(Database& db, double percent);

/// Whether the general rate is 19 % and the reduced one 7 %.
bool hasUsualTaxRates(Database& db);

/// Returns the rates from 16 % and 5 % to 19 % and 7 %: in the rate table, the open period's master data, the
/// articles and the open order lines.
void RepairTaxRates(const Services& services);

} // namespace morvel
