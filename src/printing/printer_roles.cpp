#include "printing/printer_roles.h"

#include "core/amounts.h"
#include "core/setting_keys.h"
#include "core/settings.h"
#include "printing/printer_commands.h"

#include <array>

namespace morvel {

namespace {

using namespace setting;

/// In the order of the roles.
constexpr std::array<RoleKeys, 5> roleKeys{{
    {BonPrinter, BPInitializes, BPLinefeed, BPCutter, BPFont, BPTitleFont, BPCashDraw, BPPaper, BPLogoVorne,
     BPLogoModusVorne, BPLogoUnten, BPLogoModusUnten, CashDrawPort, BonPrinterSettings},
    {KuechenPrinter, KPInitializes, KPLinefeed, KPCutter, KPFont, KPTitleFont, KPCashDraw, KPPaper, KPLogoVorne,
     KPLogoModusVorne, KPLogoUnten, KPLogoModusUnten, CashDrawPort3, KuechenPrinterSettings},
    {ThekePrinter, TPInitializes, TPLinefeed, TPCutter, TPFont, TPTitleFont, TPCashDraw, TPPaper, TPLogoVorne,
     TPLogoModusVorne, TPLogoUnten, TPLogoModusUnten, CashDrawPort2, ThekePrinterSettings},
    {KuechenPrinter2, KPInitializes2, KPLinefeed2, KPCutter2, KPFont2, KPTitleFont2, KPCashDraw2, KPPaper2,
     KPLogoVorne2, KPLogoModusVorne2, KPLogoUnten2, KPLogoModusUnten2, CashDrawPort4, KuechenPrinterSettings2},
    {KuechenPrinter3, KPInitializes3, KPLinefeed3, KPCutter3, KPFont3, KPTitleFont3, KPCashDraw3, KPPaper3,
     KPLogoVorne3, KPLogoModusVorne3, KPLogoUnten3, KPLogoModusUnten3, CashDrawPort5, KuechenPrinterSettings3},
}};

DrawerWiring wiringOf(int stored)
{
    const auto wiring = static_cast<DrawerWiring>(stored);
    return wiring == DrawerWiring::ThroughPrinter || wiring == DrawerWiring::OwnPort ? wiring : DrawerWiring::None;
}

} // namespace

const RoleKeys& roleKeysOf(PrinterRole role)
{
    return roleKeys.at(static_cast<std::size_t>(role) - 1);
}

PrinterRoleSettings LoadPrinterRoleSettings(const Settings& settings, PrinterRole role, RoleRange range)
{
    const PrinterRole last = range == RoleRange::AllRoles ? PrinterRole::Kitchen3 : PrinterRole::Counter;
    if (role < PrinterRole::Receipt || role > last)
        return {};

    const RoleKeys& keys = roleKeysOf(role);
    const auto command = [&](const SettingKey& key) { return DecodeCtrlSeq(settings.GetINIValue(key)); };
    const auto byte = [&](const SettingKey& key) { return parseByte(settings.GetINIValue(key)).value_or(0); };
    return {
        .printerName = settings.GetINIValue(keys.printer).trimmed(),
        .Initializes = command(keys.initializes),
        .Linefeed = command(keys.linefeed),
        .Cutter = command(keys.cutter),
        .Font = command(keys.font),
        .TitleFont = command(keys.titleFont),
        .CashDraw = command(keys.cashDraw),
        .Paper = settings.number(keys.paper),
        .topLogo = {byte(keys.topLogo), byte(keys.topLogoMode)},
        .bottomLogo = {byte(keys.bottomLogo), byte(keys.bottomLogoMode)},
        .drawer = wiringOf(settings.number(keys.drawer)),
    };
}

int SeparatorWidth(int paperMillimetres)
{
    return paperMillimetres > 0 ? static_cast<int>(toUnits(paperMillimetres / 2.0 + 4, 0)) : 0;
}

} // namespace morvel
