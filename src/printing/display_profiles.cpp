#include "printing/display_profiles.h"

#include "core/program_folder.h"
#include "core/setting_keys.h"
#include "printing/printer_commands.h"

namespace morvel {

namespace {

constexpr std::array<SettingKey, displayCommandCount> activeKeys{setting::lcd::Initializes1, setting::lcd::Initializes2,
                                                                 setting::lcd::Linefeed, setting::lcd::DisplayClear,
                                                                 setting::lcd::CarriageReturn};

} // namespace

ProfileFile displayProfiles(const ProgramFolder& folder)
{
    return ProfileFile(folder, "data/CDisplay.ini");
}

DisplayCommands activeDisplayCommands(const Settings& settings)
{
    DisplayCommands commands;
    for (int place = 0; place < displayCommandCount; ++place)
        commands[place] = DecodeCharCodes(settings.GetINIValue(activeKeys[place]));
    return commands;
}

DisplayCommands profileDisplayCommands(const ProfileFile& profiles, const QString& profile)
{
    DisplayCommands commands;
    for (int place = 0; place < displayCommandCount; ++place)
        commands[place] = DecodeCharCodes(profiles.value(profile, activeKeys[place].key));
    return commands;
}

std::vector<DisplayCommand> wrongDisplayCommands(const DisplayCommands& commands)
{
    std::vector<DisplayCommand> wrong;
    for (int place = 0; place < displayCommandCount; ++place)
        if (!parseCtrlSeq(commands[place]))
            wrong.push_back(static_cast<DisplayCommand>(place));
    return wrong;
}

ProfileFile::Values displayProfileValues(const DisplayCommands& commands)
{
    ProfileFile::Values values;
    for (int place = 0; place < displayCommandCount; ++place)
        values.emplace_back(activeKeys[place].key, EncodeCharCodes(commands[place]));
    return values;
}

Settings::Changes displayChanges(const QString& profile, const DisplayCommands& commands)
{
    Settings::Changes changes{{setting::lcd::CDisplaySettings, profile}};
    for (int place = 0; place < displayCommandCount; ++place)
        changes.emplace_back(activeKeys[place], EncodeCharCodes(commands[place]));
    return changes;
}

} // namespace morvel
