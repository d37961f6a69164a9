#include "core/db/log_checkpointer.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace morvel {
namespace {

/// A database in WAL mode on a file of its own, written straight through SQLite.
class LogCheckpointerTest : public testing::Test {
protected:
    LogCheckpointerTest()
    {
        EXPECT_EQ(sqlite3_open(file.toUtf8().constData(), &writer), SQLITE_OK);
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE pages (content BLOB)");
    }
    ~LogCheckpointerTest() override { sqlite3_close(writer); }

    void run(const char* sql) { ASSERT_EQ(sqlite3_exec(writer, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    qint64 fileSize() const { return QFileInfo(file).size(); }

    /// The frames in the log, as a copy that finds nothing left to copy tells them.
    int logFrames()
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(writer, "PRAGMA wal_checkpoint(PASSIVE)", -1, &statement, nullptr);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        const int frames = sqlite3_column_int(statement, 1);
        sqlite3_finalize(statement);
        return frames;
    }

    /// Some 2,000 pages in one commit, twice SQLite's limit.
    void commitLarge()
    {
        run("INSERT INTO pages WITH RECURSIVE rows (line) AS (SELECT 1 UNION ALL SELECT line + 1 FROM rows "
            "WHERE line < 2000) SELECT zeroblob(4000) FROM rows");
    }

    QTemporaryDir folder;
    QString file = folder.filePath("pages.db");
    sqlite3* writer = nullptr;
};

/// Waits until the thread has copied as often, for as long as a loaded machine may take.
bool copiedBy(const LogCheckpointer& checkpointer, int copies)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (checkpointer.copies() < copies) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::yield();
    }
    return true;
}

TEST_F(LogCheckpointerTest, ALargeCommitReturnsBeforeItsPagesAreCopiedAndTheLogStartsAgainAfterTheCopy)
{
    std::promise<void> go;
    std::shared_future<void> held = go.get_future().share();
    LogCheckpointer checkpointer(writer, [held] { held.wait(); });
    const qint64 before = fileSize();

    commitLarge();
    EXPECT_EQ(fileSize(), before) << "the commit copied its pages into the database file";

    go.set_value();
    ASSERT_TRUE(copiedBy(checkpointer, 1));
    EXPECT_GT(fileSize(), before + 2000 * 4000);
    run("INSERT INTO pages VALUES (zeroblob(10))");
    EXPECT_LT(logFrames(), 10) << "the next commit started the log again";
    EXPECT_EQ(checkpointer.copies(), 1) << "a small commit wakes no copy";
}

TEST_F(LogCheckpointerTest, TheCopyReadsTheWritersLogAfterTheFileIsMovedAway)
{
    std::promise<void> go;
    std::shared_future<void> held = go.get_future().share();
    LogCheckpointer checkpointer(writer, [held] { held.wait(); });
    const QString moved = folder.filePath("moved.db");
    for (const QString side : {"", "-wal", "-shm"})
        ASSERT_TRUE(QFile::rename(file + side, moved + side)) << side.toStdString();
    const qint64 before = QFileInfo(moved).size();

    commitLarge();
    go.set_value();
    ASSERT_TRUE(copiedBy(checkpointer, 1));
    EXPECT_GT(QFileInfo(moved).size(), before + 2000 * 4000) << "the log's pages reached the writer's file";
    EXPECT_FALSE(QFileInfo::exists(file + "-wal")) << "the copy opened a log of the old name";
}

TEST_F(LogCheckpointerTest, StoppingWithACopyPendingLeavesTheWriterToCopyTheRest)
{
    std::promise<void> go;
    std::shared_future<void> held = go.get_future().share();
    auto checkpointer = std::make_unique<LogCheckpointer>(writer, [held] { held.wait(); });
    commitLarge();
    commitLarge(); // wants a copy while the first waits
    go.set_value();
    checkpointer.reset();

    const qint64 before = fileSize();
    commitLarge();
    EXPECT_GT(fileSize(), before) << "the writer copies after its commits again";
    sqlite3_close(writer);
    writer = nullptr;
    EXPECT_FALSE(QFileInfo::exists(file + "-wal")) << "the last close copied the log and removed it";

    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &writer), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(writer, "SELECT COUNT(*), SUM(length(content)) FROM pages", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 6000);
    EXPECT_EQ(sqlite3_column_int64(statement, 1), 6000 * 4000);
    sqlite3_finalize(statement);
}

} // namespace
} // namespace morvel
