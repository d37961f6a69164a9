#pragma once

#include "core/failure.h"
#include "core/settings.h"
#include "printing/print_result.h"
#include "printing/printer_roles.h"

#include <QString>

#include <array>

// What the device settings show and store, tab by tab.

namespace morvel {

class Devices;
struct Services;

/// A tab's entry that a saved value would need is missing; the screen marks it.
class MissingEntry : public Failure {
public:
    using Failure::Failure;
};

/// The receipt printers in the order of the screen's rows.
enum class PrinterRow { Standard, Counter, Kitchen, Kitchen2, Kitchen3 };
inline constexpr int printerRowCount = 5;

/// The role whose keys the row sets.
PrinterRole roleOf(PrinterRow row);

struct PrinterRowValues {
    bool inUse = false; ///< the standard row always is
    QString printer;
    bool opensDrawer = false;
};

struct PrinterTabValues {
    std::array<PrinterRowValues, printerRowCount> rows;
    bool hasDrawer = false;
    bool drawerOnOwnPort = false;
    QString drawerPort;
};

struct DisplayTabValues {
    bool inUse = false;
    QString port;
};

struct PageTabValues {
    bool inUse = false;
    QString printer;
};

struct LockTabValues {
    bool on = false;
    bool byPassword = false;
    QString logOffText;
};

/// Printer names and ports as stored; an empty one stays empty here.
PrinterTabValues loadPrinterTab(const Settings& settings);
DisplayTabValues loadDisplayTab(const Settings& settings);
PageTabValues loadPageTab(const Settings& settings);
LockTabValues loadLockTab(const Settings& settings);

/// What saving a tab writes. Throws, writing nothing, for a drawer or display ticked without a port and for a lock
/// by text without one.
Settings::Changes printerTabChanges(const PrinterTabValues& values);
Settings::Changes displayTabChanges(const DisplayTabValues& values);
Settings::Changes pageTabChanges(const PageTabValues& values);
Settings::Changes lockTabChanges(const LockTabValues& values);

/// Opens the drawer through the row's printer, with the commands of the role that the row's documents take.
PrintResult TestRowDrawer(const Services& services, Devices& devices, PrinterRow row, const QString& printer);

/// Opens the drawer through the printer with the drawer's own commands.
PrintResult TestDrawerOnPrinter(const Services& services, Devices& devices, const QString& printer);

} // namespace morvel
