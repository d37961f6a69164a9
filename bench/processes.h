#pragma once

#include <QByteArray>
#include <QString>

// Start-up time and memory belong to a process, so the bench starts itself anew for each of these figures. The
// arguments are program folders on which no register is running.

namespace morvel {

void measureStart(const QString& plain, const QString& history);
void measureExport(const QString& oneDay, const QString& history);
void measureMemory(const QString& history);

/// Runs such a process and returns what it wrote on standard output; throws when it failed.
QByteArray askChildText(const QString& task, const QString& home);

/// What such a process does. It answers with one number on standard output.
void runChildTask(const QString& task, const QString& home);

} // namespace morvel
