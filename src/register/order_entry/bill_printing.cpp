#include "register/order_entry/bill_printing.h"

#include "core/records/line_extras.h"
#include "core/setting_keys.h"
#include "printing/documents/receipt.h"
#include "register/order_entry/order_rows.h"
#include "register/order_entry/register.h"

#include <map>
#include <tuple>

namespace morvel {
namespace {

PrintRow printRowOf(const SoldLine& line)
{
    return {.plu = line.plu,
            .name = line.name,
            .quantity = line.quantity,
            .unitPrice = line.price,
            .total = line.totalCents(),
            .vatPercent = line.vat.percent};
}

/// Lines with the same key are one row, and the rows are printed in the keys' order.
auto combiningKey(const SoldLine& line)
{
    return std::tuple(line.plu.toCaseFolded(), line.name.toCaseFolded(), line.price, line.ingredients, line.sideDishes,
                      line.vat.percent);
}

/// Equal lines, added up.
struct Combined {
    SoldLine first;
    PrintRow row;
};

void addExtras(PrintRows& rows, const SoldLine& sold, const Settings& settings, IngredientNames& names)
{
    OrderLine line;
    if (settings.isOn(setting::ZutatenPrint))
        line.ingredients = sold.ingredients;
    if (settings.isOn(setting::BeilagenPrint))
        line.sideDishes = sold.sideDishes;
    for (const OrderRow& row : extrasOfLine(line, names))
        rows.push_back({.plu = lineKindCode(row.kind), .name = row.text});
}

} // namespace

PrintRows LoadRechnungList(Database& db, Id billId, VoidedLines voided)
{
    PrintRows rows;
    for (const SoldLine& line : LoadBillLines(db, billId, voided))
        rows.push_back(printRowOf(line));
    return rows;
}

PrintRows LoadRechnungListCombined(const Services& services, Id billId)
{
    std::map<decltype(combiningKey({})), Combined> groups;
    for (const SoldLine& line : LoadBillLines(services.db, billId, VoidedLines::Keep)) {
        const PrintRow row = printRowOf(line);
        if (row.isExtra()) // stored with an order settled at the exit; its line names it too
            continue;
        const auto [group, isNew] = groups.try_emplace(combiningKey(line), Combined{line, row});
        if (!isNew) {
            // The cents as booked, so that the receipt adds up to the bill also with fractional quantities.
            group->second.row.total += row.total;
            group->second.row.quantity += row.quantity;
        }
    }

    IngredientNames names(services.db);
    PrintRows rows;
    for (const auto& [key, group] : groups) {
        rows.push_back(group.row);
        addExtras(rows, group.first, services.settings, names);
    }
    return rows;
}

PrintResult printStoredBill(Register& reg, Id billId, const BillPrint& how)
{
    const PrintRows rows = reg.settings.isOn(setting::CombineRechnung)
                               ? LoadRechnungListCombined(reg, billId)
                               : LoadRechnungList(reg.db, billId, VoidedLines::Keep);
    if (rows.empty())
        return {};
    return PrintBon(reg.devices, {billId, rows, how.layout}, how.drawer, how.copies);
}

} // namespace morvel
