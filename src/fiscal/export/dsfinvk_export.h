#pragma once

#include <QString>

#include <functional>
#include <limits>

namespace morvel {

struct Services;

/// Told how far the export has come, from 0 to 100. No query is running meanwhile, so it may process events.
using ExportProgress = std::function<void(int percent)>;

/// The closings to export, by number, both included.
struct ClosingRange {
    qint64 first = 1;
    qint64 last = std::numeric_limits<qint64>::max();
};

/// Writes the sealed periods of the range into the folder as the DSFinV-K files with their index; it may be repeated
/// at any time. Its memory does not grow with the journal, and other registers go on trading. Throws when it fails,
/// or when a chosen range holds no sealed period; the folder's files then stay as they were.
void StartDSFinVKExport(const Services& services, const QString& folder, const ExportProgress& progress = {},
                        ClosingRange range = {});

} // namespace morvel
