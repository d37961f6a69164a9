#include "register/order_entry/free_items.h"

#include "core/db/database.h"
#include "core/records/line_kind.h"
#include "core/records/vat_rates.h"
#include "core/setting_keys.h"
#include "core/settings.h"
#include "fiscal/vat.h"

#include <algorithm>
#include <array>

namespace morvel {

std::vector<Vat> freeItemVats(Database& db)
{
    constexpr std::array offeredKeys{vat_key::general, vat_key::reduced, vat_key::notTaxable};
    std::vector<Vat> vats;
    for (const VatRate& rate : allVatRates(db)) {
        if (std::ranges::count(offeredKeys, rate.vat.key) > 0)
            vats.push_back(rate.vat);
    }
    return vats;
}

QString usualFreeItemName(const Settings& settings, PrinterGroup group)
{
    return settings.GetINIValue(group == PrinterGroup::Counter ? setting::DiverseText2 : setting::DiverseText1);
}

std::vector<SoldFreeItem> soldFreeItems(Database& db, PrinterGroup group)
{
    return db.list("SELECT ID, ProdName FROM tbl_vwaren WHERE PLU = ? AND Mode = ? ORDER BY fold(ProdName), ID",
                   {lineKindCode(LineKind::FreeItem), group}, [](const Row& row) {
                       return SoldFreeItem{row["ID"].integer(), row["ProdName"].text()};
                   });
}

} // namespace morvel
