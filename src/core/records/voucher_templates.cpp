#include "core/records/voucher_templates.h"

#include "core/db/database.h"

namespace morvel {

VoucherTemplate readVoucherTemplate(const Row& row)
{
    return {.id = row["GSVID"].integer(),
            .number = row["GSV_NAME"].integer(),
            .price = row["GSV_PRICE"].number(),
            .unlimited = row["GSV_VALIDITY"].integer() != 0,
            .validFrom = row["GSV_VON"].text(),
            .validUntil = row["GSV_BIS"].text(),
            .text = row["GSV_TEXT"].text(),
            .personalId = row["GSV_USER"].integer(),
            .needsCustomer = row["GSV_PERSON"].integer() == 1};
}

std::vector<VoucherTemplate> voucherTemplatesOf(Database& db, Id personalId)
{
    return db.list("SELECT * FROM TBL_GSVORLAGE WHERE GSV_USER = 0 OR GSV_USER = ? ORDER BY GSVID", {personalId},
                   readVoucherTemplate);
}

} // namespace morvel
