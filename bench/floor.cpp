#include "floor.h"

#include "core/db/database.h"
#include "figures.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::atomic<qint64> syncCount = 0;

/// A tap waits for every sync but the audit log's, whose rows a thread of their own writes.
void countSync(int descriptor)
{
    char target[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target);
    if (length < 0 || std::string_view(target, size_t(length)).find("/protokol.posdb") == std::string_view::npos)
        ++syncCount;
}

constexpr const char* floorTable = "bench_floor";
/// What PostgreSQL adds to each row of a table beside its columns, as `pg_column_size` counts it.
constexpr qint64 rowOverhead = 28;

} // namespace

// These take the place of the C library's for SQLite and Qt as well, so no wait for the disk goes uncounted.
extern "C" int fsync(int descriptor)
{
    countSync(descriptor);
    return int(::syscall(SYS_fsync, descriptor));
}

extern "C" int fdatasync(int descriptor)
{
    countSync(descriptor);
    return int(::syscall(SYS_fdatasync, descriptor));
}

namespace morvel {

qint64 syncsSoFar()
{
    return syncCount;
}

Floor::Floor(const QString& path, Database* server) : file(path), server(server)
{
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + path.toStdString());
    sync(); // from now on the file does not grow
    if (!server)
        return;
    // Called by a SELECT, the insert is a statement of its own that the database layer neither wraps in a
    // transaction nor locks for: its one round trip commits it.
    server->executeOnce(QString("CREATE TABLE IF NOT EXISTS %1 (payload TEXT)").arg(floorTable));
    server->executeOnce(QString("CREATE OR REPLACE FUNCTION %1_write(width INTEGER, count INTEGER) RETURNS INTEGER "
                                "AS 'INSERT INTO %1 (payload) SELECT repeat(''x'', width) FROM generate_series(1, "
                                "count) RETURNING 0' LANGUAGE sql")
                            .arg(floorTable));
}

void Floor::sync()
{
    const char record[64] = "the cheapest durable write there is";
    if (::pwrite(file.handle(), record, sizeof record, 0) != sizeof record || ::fdatasync(file.handle()) != 0)
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

void Floor::commitRows(qint64 rows, qint64 bytes)
{
    // Outside a transaction the statement commits by itself and waits for the server's disk. Its text stays the
    // same, so that it is prepared once, as the register's statements are.
    const qint64 width = std::max<qint64>(bytes / rows - rowOverhead, 1);
    server->value(QString("SELECT %1_write(CAST(? AS INTEGER), CAST(? AS INTEGER))").arg(floorTable), {width, rows});
}

double Floor::millisecondsFor(const DurableWork& work)
{
    const QByteArray message(150, 'x');
    return millisecondsOf([&] {
        for (qint64 done = 0; done < work.signatures; ++done)
            key.sign(message);
        for (qint64 done = 0; done < work.syncs; ++done)
            sync();
        if (server && work.rows > 0)
            commitRows(work.rows, work.bytes);
    });
}

qint64 Floor::serverMark(Database& db)
{
    if (db.source().engine != Engine::PostgreSql)
        return 0;
    // The first transaction number not yet given out: every row the tap writes carries a later one.
    return db.value("SELECT CAST(CAST(pg_snapshot_xmax(pg_current_snapshot()) AS TEXT) AS BIGINT)").integer();
}

DurableWork Floor::writtenSince(Database& db, qint64 mark)
{
    if (db.source().engine != Engine::PostgreSql)
        return {};
    // Row versions carry the transaction's number without its epoch.
    QStringList counts;
    Values marks;
    for (const QString& table : db.tableNames()) {
        if (table == floorTable)
            continue;
        counts << QString("SELECT COUNT(*) AS n, COALESCE(SUM(pg_column_size(t.*)), 0) AS b FROM %1 t "
                          "WHERE CAST(CAST(t.xmin AS TEXT) AS BIGINT) >= CAST(? AS BIGINT)")
                      .arg(table);
        marks.push_back(mark % (qint64(1) << 32));
    }
    const std::optional<Row> sums = db.row(
        "SELECT CAST(SUM(n) AS BIGINT), CAST(SUM(b) AS BIGINT) FROM (" + counts.join(" UNION ALL ") + ") s", marks);
    return {0, 0, sums->at(0).integer(), sums->at(1).integer()};
}

} // namespace morvel
