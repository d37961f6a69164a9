#include "register/order_handling/interim_billing.h"

#include "core/setting_keys.h"
#include "printing/documents/interim_bill.h"
#include "register/order_entry/order_listing.h"
#include "register/order_entry/register.h"
#include "register/order_handling/slip_list.h"

namespace morvel {
namespace {

/// As the order list shows them, with their seats.
PrintRows listedRows(Register& reg)
{
    const OrderListing listing = OrderListing::read(reg, reg.order);
    PrintRows rows;
    for (const OrderRow& row : listing.rows()) {
        rows.push_back({.plu = lineKindCode(row.kind),
                        .name = row.text,
                        .quantity = row.isLine() ? row.line.quantity : 1,
                        .total = row.amount,
                        .seat = row.line.seat.toInt()});
    }
    return rows;
}

PrintRows BuildZwischenrechnungList(Register& reg)
{
    if (!reg.settings.isOn(setting::CombineZwischenrechnung))
        return listedRows(reg);
    return BuildBestellList(reg, linesOfOrder(reg.db, reg.order.lngBonID), reg.order.dblKRabatt,
                            SlipListKind::InterimBill);
}

} // namespace

bool DoZwischenrechnung(Register& reg)
{
    reg.devices.display().showFarewell();
    const PrintRows rows = BuildZwischenrechnungList(reg);
    if (rows.empty())
        return false;
    PrintZwischenrechnung(reg.devices, {rows, reg.order.caption, reg.order.strKundenText});
    WriteAuswertung(reg, "Zwischenrechnung drücken: " + reg.order.caption);
    return true;
}

} // namespace morvel
