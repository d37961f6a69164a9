#include "core/records/vat_rates.h"

#include "core/db/database.h"

namespace morvel {

VatRate readVatRate(const Row& row)
{
    return VatRate{.id = row["ID"].integer(),
                   .vat = {row["UST_SCHLUESSEL"].toInt(), row["Tax"].number()},
                   .label = row["bez"].text(),
                   .description = row["descr"].text()};
}

std::vector<VatRate> allVatRates(Database& db)
{
    return db.list("SELECT * FROM tbl_Tax ORDER BY ID", {}, readVatRate);
}

} // namespace morvel
