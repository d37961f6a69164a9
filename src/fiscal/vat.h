#pragma once

#include "core/records/vat.h"

namespace morvel {

class Database;
struct Services;

/// The VAT with its key, which is looked up by the rate when it is 0.
Vat withVatKey(Database& db, Vat vat);

bool TaxRateExists(Database& db, double percent);

/// Whether the general rate is 19 % and the reduced one 7 %.
bool hasUsualTaxRates(Database& db);

/// Returns the rates from 16 % and 5 % to 19 % and 7 %: in the rate table, the open period's master data, the
/// articles and the open order lines.
void RepairTaxRates(const Services& services);

/// Lowers the rates from 19 % and 7 % to 16 % and 5 %, all or nothing: the rate table, where 16 % and 5 % become the
/// general and the reduced rate, the articles, the open order lines and the open period's master data of the six
/// keys of both rates. A sealed period and a booked line keep theirs. The audit rows and the rate of single-purpose
/// vouchers follow the commit.
void lowerTaxRates(const Services& services);

/// Gives every food article (its category's `Mode` 1) the eat-in rate, with its key: 5 % and 7 % the reduced one,
/// 19 % the general one. Writes the audit row.
void setEatInVatOfFood(const Services& services, int percent);

/// Moves the rate of single-purpose vouchers from one of the paired rates to the other, as a change of the general
/// and reduced rates does.
void moveVoucherVat(const Services& services, bool lowered);

} // namespace morvel
