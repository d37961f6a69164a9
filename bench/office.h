#pragma once

#include <QString>

// The back office over the history: each report over a day, a month and the year, the export of one closing, a
// month and the year, and the closing and the administrator's login with many open bills.

namespace morvel {

/// Measures on the history's folder, on which no register is running; adds closed days to it.
void measureOffice(const QString& history);

/// A child's task of the office: "office:SCREEN" or "export:RANGE" or "login"; false for another task.
bool runOfficeTask(const QString& task, const QString& home);

} // namespace morvel
