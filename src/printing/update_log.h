#pragma once

#include <QString>

namespace morvel {

class ProgramFolder;

/// Adds a line break and the text to `backupdata/update.log`. Throws when that fails.
void AppendUpdateLog(const ProgramFolder& folder, const QString& text);

} // namespace morvel
