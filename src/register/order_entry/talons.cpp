#include "register/order_entry/talons.h"

#include "core/db/transaction.h"
#include "core/records/line_extras.h"
#include "core/setting_keys.h"
#include "printing/documents/slips.h"
#include "register/order_entry/order_rows.h"
#include "register/order_entry/register.h"

#include <algorithm>

namespace morvel {

qint64 nextSlipNumber(const Settings& settings)
{
    return qint64(settings.number(setting::Bonnummer)) + 1;
}

void storeSlipNumber(Settings& settings, qint64 number)
{
    settings.SetINIValue(setting::Bonnummer, QString::number(number));
}

PrintRows BuildTalonList(Database& db, Id orderNumber, PrinterGroup group)
{
    std::vector<OrderLine> lines = linesOfOrder(db, orderNumber);
    std::ranges::sort(lines, {}, &OrderLine::id);

    IngredientNames names(db);
    PrintRows talons;
    for (const OrderLine& line : lines) {
        if (line.group != group || paysByVoucher(line.kind()))
            continue;
        PrintRows unit{
            {.plu = line.plu, .name = line.name, .unitPrice = line.price, .group = group, .note = line.talonText}};
        for (const OrderRow& row : extrasOfLine(line, names))
            unit.push_back({.plu = lineKindCode(row.kind), .name = row.text, .group = group});
        for (qint64 left = toUnits(line.quantity - line.talonQuantity, 0); left > 0; --left)
            talons.insert(talons.end(), unit.begin(), unit.end());
    }
    return talons;
}

PrintResult printTalons(Register& reg, const TalonRun& run)
{
    Transaction transaction(reg.db);
    const PrintRows rows = BuildTalonList(reg.db, reg.order.lngBonID, run.group);
    if (rows.empty())
        return {};
    markAsOnTalons(reg.db, reg.order.lngBonID, run.group, run.replacesSlip);
    const qint64 number = run.slipNumber.value_or(nextSlipNumber(reg.settings));
    if (!run.slipNumber)
        storeSlipNumber(reg.settings, number);
    transaction.commit();

    return PrintTalon(reg.devices, {QString::number(number), run.group, reg.order.caption, rows});
}

} // namespace morvel
