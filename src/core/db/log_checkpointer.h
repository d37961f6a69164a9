#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

struct sqlite3;

namespace morvel {

/// Copies the pages that a connection's commits leave in SQLite's write-ahead log into the database file, on a thread
/// with a connection of its own to the same file, so that a commit returns once its pages are safe in the log.
///
/// It takes the place of the copy that SQLite makes on the committing connection once the log holds more than
/// `logPages`, and copies the same way: passively, waiting for no reader or writer and leaving what a reader still
/// needs, so that the next commit after a whole copy starts the log again from its beginning. A backup reads through
/// the log as ever. Where the file cannot be opened a second time, the connection copies after its commits itself.
class LogCheckpointer {
public:
    static constexpr int logPages = 1000; ///< SQLite's own limit

    /// Watches the commits of `writer`, which must be in WAL mode and outlive this. `beforeCopy` runs on the thread
    /// before each copy: a test holds the copy back with it.
    explicit LogCheckpointer(sqlite3* writer, std::function<void()> beforeCopy = {});
    /// Waits for a copy under way and closes the second connection, so that the writer's own close can still be the
    /// last one, which copies what is left and removes the log.
    ~LogCheckpointer();
    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

    /// How many copies have run, whatever they found to copy.
    int copies() const;

private:
    static int committed(void* self, sqlite3* writer, const char* name, int pages);
    void work();

    sqlite3* writer;
    sqlite3* own = nullptr; ///< used on the thread only, once it runs
    bool ready = false;     ///< `own` has read the database and so found its log
    std::function<void()> beforeCopy;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool wanted = false;
    bool stopping = false;
    int done = 0;
    std::thread thread;
};

} // namespace morvel
