#pragma once

#include "core/settings.h"
#include "printing/profile_file.h"

#include <QString>

#include <array>
#include <vector>

// The customer display's commands as its profile dialog edits them: as typed, where the files hold them coded.

namespace morvel {

class ProgramFolder;

/// The dialog's five boxes, in the order in which a new profile holds them.
enum class DisplayCommand { Initializes1, Initializes2, Linefeed, DisplayClear, CarriageReturn };
inline constexpr int displayCommandCount = 5;

using DisplayCommands = std::array<QString, displayCommandCount>;

/// data/CDisplay.ini of the program folder.
ProfileFile displayProfiles(const ProgramFolder& folder);

/// The commands that the display uses now.
DisplayCommands activeDisplayCommands(const Settings& settings);

/// A profile's commands; empty ones where it lacks a key.
DisplayCommands profileDisplayCommands(const ProfileFile& profiles, const QString& profile);

/// The boxes whose command does not decode; empty ones are allowed.
std::vector<DisplayCommand> wrongDisplayCommands(const DisplayCommands& commands);

/// The coded commands as a profile holds them.
ProfileFile::Values displayProfileValues(const DisplayCommands& commands);

/// The profile's name and its commands as the display's active settings.
Settings::Changes displayChanges(const QString& profile, const DisplayCommands& commands);

} // namespace morvel
