#pragma once

#include "core/db/database.h"

#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace morvel {

class Cipher;
class Clock;
class ProgramFolder;

/// The record of operator actions, in a database file of its own. Its rows are written by a thread of their own, in
/// the order of the actions, so that no tap waits for this file's disk.
class AuditLog {
public:
    /// A missing or emptied file is restored from the default backup, or made anew; a file without the log's table
    /// gets it. Throws when it cannot be opened.
    AuditLog(const ProgramFolder& folder, const Clock& clock, const Cipher& cipher);
    /// Returns when every appended action is written or refused.
    ~AuditLog();

    AuditLog(const AuditLog&) = delete;
    AuditLog& operator=(const AuditLog&) = delete;

    /// Never fails: the action it records has already happened. A row that the disk refuses goes with the next one.
    void append(const QString& action);

    /// The same for many actions, with one write to the disk.
    void appendAll(const QStringList& actions);

    /// Returns when the actions appended so far are written, or refused by the disk.
    void flush();

    /// All recorded actions, oldest first.
    QStringList actions();

    /// Whether the file was missing, empty or without the log's table at the start, and so begins anew.
    bool wasMissing() const { return missing; }

private:
    struct Entry {
        QString moment;
        QString action;
    };

    /// Runs the task on the writer after what was handed to it before, and returns its result.
    template <typename Result>
    Result onWriter(std::function<Result()> task);
    void work();
    void writeWaiting();
    void stop();

    const Clock& clock;
    const Cipher& cipher;
    bool missing = false;

    std::mutex mutex;
    std::condition_variable woken;
    std::deque<std::function<void()>> tasks; ///< guarded by the mutex
    std::vector<Entry> appended;             ///< likewise: not yet taken by the writer
    bool writeHanded = false;                ///< likewise: a task that takes them is waiting
    bool stopping = false;                   ///< likewise

    // The writer's own:
    std::optional<Database> db;
    std::vector<Entry> unwritten;

    std::thread writer;
};

} // namespace morvel
