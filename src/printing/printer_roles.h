#pragma once

#include "core/setting_key.h"

#include <QByteArray>
#include <QString>

namespace morvel {

class Settings;

/// A document never names a printer: its setting names one of these roles, and the role's settings the printer.
enum class PrinterRole { None = 0, Receipt = 1, Kitchen = 2, Counter = 3, Kitchen2 = 4, Kitchen3 = 5 };

/// The roles on which a document can be printed. The two further kitchen printers take only slips and talons.
enum class RoleRange { MainRoles, AllRoles };

/// How a document of a role opens the cash drawer.
enum class DrawerWiring { None = 0, ThroughPrinter = 1, OwnPort = 2 };

/// A picture stored in the printer; number 0 is none.
struct Logo {
    char number = 0;
    char mode = 0;
};

/// One role's printer and its decoded commands.
struct PrinterRoleSettings {
    QString printerName; ///< empty: nothing is printed
    QByteArray Initializes;
    QByteArray Linefeed;
    QByteArray Cutter;
    QByteArray Font; ///< the parameter of the print-mode command, as is TitleFont
    QByteArray TitleFont;
    QByteArray CashDraw;
    int Paper = 0; ///< width in millimetres
    Logo topLogo;
    Logo bottomLogo;
    DrawerWiring drawer = DrawerWiring::None;
};

/// Where one role's settings are kept. The drawer keys are numbered by the rows of the device settings, not by role:
/// 2 is the counter's and 3 the kitchen's.
struct RoleKeys {
    SettingKey printer, initializes, linefeed, cutter, font, titleFont, cashDraw, paper;
    SettingKey topLogo, topLogoMode, bottomLogo, bottomLogoMode, drawer;
    SettingKey profile; ///< the printer profile last applied, which only the settings read
};

/// For the roles from Receipt to Kitchen3.
const RoleKeys& roleKeysOf(PrinterRole role);

/// Empty for a role outside the range.
PrinterRoleSettings LoadPrinterRoleSettings(const Settings& settings, PrinterRole role,
                                            RoleRange range = RoleRange::AllRoles);

/// The characters of a separator line on paper of this width; 0 when the width is unknown.
int SeparatorWidth(int paperMillimetres);

} // namespace morvel
