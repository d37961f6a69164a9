#include "printing/device_settings.h"

#include "core/services.h"
#include "core/setting_keys.h"
#include "printing/devices.h"
#include "printing/document_builder.h"
#include "printing/printer_commands.h"

namespace morvel {

namespace {

/// What [DRUCKER] CashDrawComp holds in place of a port when the drawer hangs on a printer, and what a row's drawer
/// key holds for either wiring.
const QString throughPrinter = "1";
const QString onOwnPort = "2";
const QString byPassword = "pass";

const RoleKeys& keysOf(PrinterRow row)
{
    return roleKeysOf(roleOf(row));
}

const SettingKey& documentKeyOf(PrinterRow row)
{
    switch (row) {
    case PrinterRow::Standard: return setting::RechnungPrint;
    case PrinterRow::Counter: return setting::ThekePrint;
    default: return setting::KuechenPrint;
    }
}

} // namespace

PrinterRole roleOf(PrinterRow row)
{
    switch (row) {
    case PrinterRow::Standard: return PrinterRole::Receipt;
    case PrinterRow::Counter: return PrinterRole::Counter;
    case PrinterRow::Kitchen: return PrinterRole::Kitchen;
    case PrinterRow::Kitchen2: return PrinterRole::Kitchen2;
    case PrinterRow::Kitchen3: break;
    }
    return PrinterRole::Kitchen3;
}

PrinterTabValues loadPrinterTab(const Settings& settings)
{
    PrinterTabValues values;
    for (int place = 0; place < printerRowCount; ++place) {
        const RoleKeys& keys = keysOf(static_cast<PrinterRow>(place));
        PrinterRowValues& row = values.rows[place];
        row.printer = settings.GetINIValue(keys.printer).trimmed();
        row.inUse = place == 0 || !row.printer.isEmpty();
        row.opensDrawer = !row.printer.isEmpty() && !settings.GetINIValue(keys.drawer).trimmed().isEmpty();
    }
    const QString drawer = settings.GetINIValue(setting::CashDrawComp).trimmed();
    values.hasDrawer = !drawer.isEmpty();
    values.drawerOnOwnPort = values.hasDrawer && drawer != throughPrinter;
    values.drawerPort = values.drawerOnOwnPort ? drawer : QString();
    return values;
}

DisplayTabValues loadDisplayTab(const Settings& settings)
{
    const QString port = settings.GetINIValue(setting::CustomerDisplayPort).trimmed();
    return {!port.isEmpty(), port};
}

PageTabValues loadPageTab(const Settings& settings)
{
    const bool inUse = !settings.GetINIValue(setting::FormularPrinterStandard).trimmed().isEmpty();
    return {inUse, inUse ? settings.GetINIValue(setting::FormularPrinter).trimmed() : QString()};
}

LockTabValues loadLockTab(const Settings& settings)
{
    const QString logOff = settings.GetINIValue(setting::KSOUT);
    const bool on = settings.GetINIValue(setting::KS) == u"1";
    return {on, on && logOff == byPassword, on && logOff != byPassword ? logOff : QString()};
}

Settings::Changes printerTabChanges(const PrinterTabValues& values)
{
    const QString port = values.drawerPort.trimmed();
    if (values.hasDrawer && values.drawerOnOwnPort && port.isEmpty())
        throw MissingEntry("Bitte wählen Sie den Anschluss der Kassenlade aus.");

    const QString wiring = !values.hasDrawer ? QString() : values.drawerOnOwnPort ? onOwnPort : throughPrinter;
    Settings::Changes changes{{setting::CashDrawComp, !values.hasDrawer        ? QString()
                                                      : values.drawerOnOwnPort ? port
                                                                               : throughPrinter}};
    for (int place = 0; place < printerRowCount; ++place) {
        const RoleKeys& keys = keysOf(static_cast<PrinterRow>(place));
        const PrinterRowValues& row = values.rows[place];
        const bool inUse = place == 0 || row.inUse;
        changes.emplace_back(keys.printer, inUse ? row.printer.trimmed() : QString());
        changes.emplace_back(keys.drawer, inUse && row.opensDrawer ? wiring : QString());
    }
    return changes;
}

Settings::Changes displayTabChanges(const DisplayTabValues& values)
{
    const QString port = values.port.trimmed();
    if (values.inUse && port.isEmpty())
        throw MissingEntry("Bitte wählen Sie den Anschluss der Kundenanzeige aus.");
    return {{setting::CustomerDisplayPort, values.inUse ? port : QString()}};
}

Settings::Changes pageTabChanges(const PageTabValues& values)
{
    if (!values.inUse)
        return {{setting::FormularPrinter, ""}, {setting::FormularPrinterStandard, ""}};
    return {{setting::FormularPrinter, values.printer.trimmed()}, {setting::FormularPrinterStandard, "1"}};
}

Settings::Changes lockTabChanges(const LockTabValues& values)
{
    if (!values.on)
        return {{setting::KS, "0"}, {setting::KSOUT, "out"}};
    if (!values.byPassword && values.logOffText.trimmed().isEmpty())
        throw MissingEntry("Bitte geben Sie den Text für die Abmeldung ein.");
    return {{setting::KS, "1"}, {setting::KSOUT, values.byPassword ? byPassword : values.logOffText.trimmed()}};
}

PrintResult TestRowDrawer(const Services& services, Devices& devices, PrinterRow row, const QString& printer)
{
    PrinterRoleSettings role = LoadPrinterRoleSettings(
        services.settings, static_cast<PrinterRole>(services.settings.number(documentKeyOf(row))),
        RoleRange::MainRoles);
    role.printerName = printer;
    return devices.WriteRawPrintJob(printer, DocumentBuilder(services, role).start().kickDrawer().bytes());
}

PrintResult TestDrawerOnPrinter(const Services& services, Devices& devices, const QString& printer)
{
    const PrinterRoleSettings drawer{.printerName = printer,
                                     .Initializes = DecodeCtrlSeq(services.settings.GetINIValue(setting::Initializes)),
                                     .CashDraw = DecodeCtrlSeq(services.settings.GetINIValue(setting::CashDraw))};
    return devices.WriteRawPrintJob(printer, DocumentBuilder(services, drawer).start().kickDrawer().bytes());
}

} // namespace morvel
