#pragma once

#include <QString>

#include <functional>

namespace morvel {

struct Services;

/// Told how far the export has come, from 0 to 100. No query is running meanwhile, so it may process events.
using ExportProgress = std::function<void(int percent)>;

/// Writes all sealed periods into the folder as the DSFinV-K files with their index. Its memory does not grow with
/// the journal, and other registers go on trading. Throws when it fails; the folder's files then stay as they were.
void StartDSFinVKExport(const Services& services, const QString& folder, const ExportProgress& progress = {});

} // namespace morvel
