#pragma once

#include "core/db/value.h"
#include "core/records/vat.h"

#include <QString>

#include <vector>

namespace morvel {

class Database;

/// A row of tbl_Tax.
struct VatRate {
    Id id = 0;
    Vat vat;
    QString label;       ///< bez, "19,00%"
    QString description; ///< descr
};

/// For queries of one's own that select whole rows of tbl_Tax.
VatRate readVatRate(const Row& row);

/// In ID order, which is the order of every list and VAT table.
std::vector<VatRate> allVatRates(Database& db);

} // namespace morvel
