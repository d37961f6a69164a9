#include "core/db/log_checkpointer.h"

#include "core/logging.h"

#include <sqlite3.h>

#include <cstring>

namespace morvel {

LogCheckpointer::LogCheckpointer(sqlite3* writer, std::function<void()> beforeCopy)
    : writer(writer), beforeCopy(std::move(beforeCopy))
{
    const char* file = sqlite3_db_filename(writer, "main");
    if (!file || !*file)
        return; // in memory: no log
    if (sqlite3_open_v2(file, &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        qCWarning(dbLog).noquote() << "the log's pages are copied after each commit:" << sqlite3_errmsg(own);
        sqlite3_close(own);
        own = nullptr;
        return;
    }
    // A connection finds the log with its first read, by the file's name, so that is done while the name is the
    // writer's file's own: should the file be moved, replaced or deleted later, the copy still reads the writer's log.
    // The copy syncs as the writer's commits do.
    ready =
        sqlite3_exec(own, "PRAGMA synchronous = FULL; PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK;
    try {
        thread = std::thread([this] { work(); });
    } catch (...) {
        sqlite3_close(own);
        throw;
    }
    sqlite3_wal_hook(writer, committed, this);
}

LogCheckpointer::~LogCheckpointer()
{
    if (!own)
        return;
    sqlite3_wal_autocheckpoint(writer, logPages); // SQLite's own hook in place of this one
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    sqlite3_close(own);
}

int LogCheckpointer::copies() const
{
    const std::lock_guard lock(mutex);
    return done;
}

int LogCheckpointer::committed(void* self, sqlite3* writer, const char* name, int pages)
{
    if (pages < logPages)
        return SQLITE_OK;
    if (std::strcmp(name, "main") != 0) // the thread's connection knows only the main database
        return sqlite3_wal_checkpoint(writer, name), SQLITE_OK;
    auto* checkpointer = static_cast<LogCheckpointer*>(self);
    {
        const std::lock_guard lock(checkpointer->mutex);
        checkpointer->wanted = true;
    }
    checkpointer->wake.notify_one();
    return SQLITE_OK;
}

void LogCheckpointer::work()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return wanted || stopping; });
        if (stopping)
            return;
        wanted = false;
        lock.unlock();
        if (beforeCopy)
            beforeCopy();
        if (!ready) // the first read failed, e.g. while another connection recovered the log
            ready = sqlite3_exec(own, "PRAGMA synchronous = FULL; PRAGMA schema_version", nullptr, nullptr, nullptr) ==
                    SQLITE_OK;
        const int result = sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            qCWarning(dbLog).noquote() << "the log's pages were not copied:" << sqlite3_errmsg(own);
        lock.lock();
        ++done;
    }
}

} // namespace morvel
