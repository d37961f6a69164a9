#include "printing/printer_profiles.h"

#include "core/program_folder.h"
#include "printing/devices.h"
#include "printing/document_builder.h"
#include "printing/printer_commands.h"

namespace morvel {

namespace {

constexpr std::array<const char*, roleCommandCount> profileKeys{"Cutter",      "CashDraw", "Font", "TitleFont",
                                                                "Initializes", "Linefeed", "Paper"};

const SettingKey& settingOf(const RoleKeys& keys, RoleCommand command)
{
    switch (command) {
    case RoleCommand::Cutter: return keys.cutter;
    case RoleCommand::CashDraw: return keys.cashDraw;
    case RoleCommand::Font: return keys.font;
    case RoleCommand::TitleFont: return keys.titleFont;
    case RoleCommand::Initializes: return keys.initializes;
    case RoleCommand::Linefeed: return keys.linefeed;
    case RoleCommand::Paper: break;
    }
    return keys.paper;
}

constexpr std::array allCommands{RoleCommand::Cutter,    RoleCommand::CashDraw,    RoleCommand::Font,
                                 RoleCommand::TitleFont, RoleCommand::Initializes, RoleCommand::Linefeed,
                                 RoleCommand::Paper};

bool isPaperWidth(const QString& text)
{
    bool isNumber = false;
    const int width = text.trimmed().toInt(&isNumber);
    return isNumber && width > 0 && !text.trimmed().startsWith(u'+');
}

/// The role settings of a test, decoded as every document decodes them.
PrinterRoleSettings testPrinter(const QString& printer, const PrinterRoleValues& values)
{
    const bool hasInitialisation = !values[RoleCommand::Initializes].trimmed().isEmpty();
    return {
        .printerName = printer,
        .Initializes = DecodeCtrlSeq(hasInitialisation ? values[RoleCommand::Initializes] : "(27)(64)"),
        .Linefeed = hasInitialisation ? DecodeCtrlSeq(values[RoleCommand::Linefeed]) : QByteArray("\n"),
        .Cutter = DecodeCtrlSeq(values[RoleCommand::Cutter]),
        .Font = DecodeCtrlSeq(values[RoleCommand::Font]),
        .TitleFont = DecodeCtrlSeq(values[RoleCommand::TitleFont]),
        .CashDraw = DecodeCtrlSeq(values[RoleCommand::CashDraw]),
        .Paper = values[RoleCommand::Paper].trimmed().toInt(),
        .topLogo = values.topLogo,
        .bottomLogo = values.bottomLogo,
    };
}

bool takes(PrinterTest test, std::initializer_list<PrinterTest> parts)
{
    return test == PrinterTest::All || std::ranges::find(parts, test) != parts.end();
}

void writeSeparator(DocumentBuilder& out)
{
    out.feed().rule().feed();
}

} // namespace

QString profileKeyOf(RoleCommand command)
{
    return profileKeys[static_cast<std::size_t>(command)];
}

ProfileFile printerProfiles(const ProgramFolder& folder)
{
    return ProfileFile(folder, "data/printers.ini");
}

PrinterRoleValues loadRoleValues(const Settings& settings, PrinterRole role)
{
    const RoleKeys& keys = roleKeysOf(role);
    PrinterRoleValues values;
    for (const RoleCommand command : allCommands)
        values[command] = settings.GetINIValue(settingOf(keys, command));
    const auto byte = [&](const SettingKey& key) { return parseByte(settings.GetINIValue(key)).value_or(0); };
    values.topLogo = {byte(keys.topLogo), byte(keys.topLogoMode)};
    values.bottomLogo = {byte(keys.bottomLogo), byte(keys.bottomLogoMode)};
    values.profile = settings.GetINIValue(keys.profile);
    return values;
}

void takeProfile(PrinterRoleValues& values, const ProfileFile& profiles, const QString& profile)
{
    for (const RoleCommand command : allCommands)
        values[command] = profiles.value(profile, profileKeyOf(command));
    values.topLogo.number = values.bottomLogo.number = 0;
    values.profile = profile;
}

std::vector<RoleCommand> wrongCommands(const PrinterRoleValues& values)
{
    std::vector<RoleCommand> wrong;
    for (const RoleCommand command : allCommands) {
        const QString& text = values[command];
        if (command == RoleCommand::Paper ? !isPaperWidth(text) : !parseCtrlSeq(text))
            wrong.push_back(command);
    }
    return wrong;
}

Settings::Changes roleChanges(PrinterRole role, const PrinterRoleValues& values)
{
    const RoleKeys& keys = roleKeysOf(role);
    Settings::Changes changes;
    for (const RoleCommand command : allCommands)
        changes.emplace_back(settingOf(keys, command), values[command].trimmed());
    const auto number = [](char byte) { return QString::number(static_cast<unsigned char>(byte)); };
    changes.emplace_back(keys.topLogo, number(values.topLogo.number));
    changes.emplace_back(keys.topLogoMode, number(values.topLogo.mode));
    changes.emplace_back(keys.bottomLogo, number(values.bottomLogo.number));
    changes.emplace_back(keys.bottomLogoMode, number(values.bottomLogo.mode));
    changes.emplace_back(keys.profile, values.profile);
    return changes;
}

ProfileFile::Values profileValues(const PrinterRoleValues& values)
{
    ProfileFile::Values stored;
    for (const RoleCommand command : allCommands)
        stored.emplace_back(profileKeyOf(command), values[command].trimmed());
    return stored;
}

PrintResult PrintTestBon(const Services& services, Devices& devices, const QString& printer,
                         const PrinterRoleValues& values, PrinterTest test)
{
    using enum PrinterTest;
    DocumentBuilder out(services, testPrinter(printer, values));
    out.start();
    if (takes(test, {TopLogo}))
        out.logo(out.printer().topLogo);
    if (takes(test, {Separators}))
        writeSeparator(out);
    if (takes(test, {Fonts})) {
        out.left().titleFont().text("Title Test").bareLineFeed().normal();
        out.left().bodyFont().text("Test Test Test Test Test").bareLineFeed().normal();
    }
    if (takes(test, {Separators}))
        writeSeparator(out);
    if (takes(test, {LineFeeds}))
        for (int feed = 0; feed < 2; ++feed)
            out.endLine().text("Line feed").bareLineFeed();
    if (takes(test, {BottomLogo}))
        out.logo(out.printer().bottomLogo);
    if (takes(test, {Cut}))
        out.cut();
    if (takes(test, {Drawer}))
        out.kickDrawer();
    return devices.WriteRawPrintJob(printer, out.bytes());
}

} // namespace morvel
