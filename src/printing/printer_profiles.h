#pragma once

#include "core/settings.h"
#include "printing/print_result.h"
#include "printing/printer_roles.h"
#include "printing/profile_file.h"

#include <QString>

#include <array>
#include <vector>

// A printer role's commands as the printer-role dialog edits them, and the printer profiles it keeps them in.

namespace morvel {

class Devices;
class ProgramFolder;
struct Services;

/// The dialog's seven boxes, in the order of the profile file's keys.
enum class RoleCommand { Cutter, CashDraw, Font, TitleFont, Initializes, Linefeed, Paper };
inline constexpr int roleCommandCount = 7;

/// A role's commands as typed, its logos and the profile it was taken from.
struct PrinterRoleValues {
    std::array<QString, roleCommandCount> commands;
    Logo topLogo;
    Logo bottomLogo;
    QString profile;

    QString& operator[](RoleCommand command) { return commands[static_cast<std::size_t>(command)]; }
    const QString& operator[](RoleCommand command) const { return commands[static_cast<std::size_t>(command)]; }
};

/// The profile key of each box.
QString profileKeyOf(RoleCommand command);

/// data/printers.ini of the program folder.
ProfileFile printerProfiles(const ProgramFolder& folder);

/// As the role's settings hold them; a logo that is stored wrongly is none.
PrinterRoleValues loadRoleValues(const Settings& settings, PrinterRole role);

/// The profile's seven commands in place of the boxes', with both pictures set to none and their modes kept.
void takeProfile(PrinterRoleValues& values, const ProfileFile& profiles, const QString& profile);

/// The boxes whose text no printer could use: a command that does not decode, a paper width that is no whole
/// number above 0. Empty commands are allowed.
std::vector<RoleCommand> wrongCommands(const PrinterRoleValues& values);

/// What the dialog's save writes for the role.
Settings::Changes roleChanges(PrinterRole role, const PrinterRoleValues& values);

/// The seven commands as a new profile holds them.
ProfileFile::Values profileValues(const PrinterRoleValues& values);

/// The eight tests of the dialog: 1 prints every part, 2 to 8 one each.
enum class PrinterTest { All = 1, LineFeeds, Cut, Drawer, Fonts, Separators, TopLogo, BottomLogo };

/// Prints the test with the values shown, saved or not. Without an initialisation the printer's reset and a bare line
/// feed stand in.
PrintResult PrintTestBon(const Services& services, Devices& devices, const QString& printer,
                         const PrinterRoleValues& values, PrinterTest test);

} // namespace morvel
