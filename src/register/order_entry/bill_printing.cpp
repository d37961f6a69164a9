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

PrintRows rowsOf(const std::vector<SoldLine>& lines)
{
    PrintRows rows;
    for (const SoldLine& line : lines)
        rows.push_back(printRowOf(line));
    return rows;
}

PrintRows combinedRowsOf(const Services& services, const std::vector<SoldLine>& lines)
{
    std::map<decltype(combiningKey({})), Combined> groups;
    for (const SoldLine& line : lines) {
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

/// All lines of the bill, voided ones too, combined when the settings say so.
PrintResult printLines(Register& reg, Receipt receipt, const std::vector<SoldLine>& lines, const BillPrint& how)
{
    receipt.rows = reg.settings.isOn(setting::CombineRechnung) ? combinedRowsOf(reg, lines) : rowsOf(lines);
    if (receipt.rows.empty())
        return {};
    receipt.layout = how.layout;
    return PrintBon(reg.devices, receipt, how.drawer, how.copies);
}

} // namespace

PrintRows LoadRechnungList(Database& db, Id billId, VoidedLines voided)
{
    return rowsOf(LoadBillLines(db, billId, voided));
}

PrintRows LoadRechnungListCombined(const Services& services, Id billId)
{
    return combinedRowsOf(services, LoadBillLines(services.db, billId, VoidedLines::Keep));
}

PrintResult printStoredBill(Register& reg, Id billId, const BillPrint& how)
{
    return printLines(reg, {.bill = billId}, LoadBillLines(reg.db, billId, VoidedLines::Keep), how);
}

PrintResult printBookedBill(Register& reg, const BookedReceipt& booked, const BillPrint& how)
{
    return printLines(reg, {.bill = booked.billId, .booked = booked.bill, .bookedOperatorLogin = booked.operatorLogin},
                      booked.lines, how);
}

} // namespace morvel
