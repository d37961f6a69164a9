#include "floor.h"

#include "figures.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

namespace {

std::atomic<qint64> syncCount = 0;

} // namespace

// These take the place of the C library's for SQLite and Qt as well, so no wait for the disk goes uncounted.
extern "C" int fsync(int descriptor)
{
    ++syncCount;
    return int(::syscall(SYS_fsync, descriptor));
}

extern "C" int fdatasync(int descriptor)
{
    ++syncCount;
    return int(::syscall(SYS_fdatasync, descriptor));
}

namespace morvel {

qint64 syncsSoFar()
{
    return syncCount;
}

Floor::Floor(const QString& path) : file(path)
{
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + path.toStdString());
    commit(); // from now on the file does not grow
}

void Floor::commit()
{
    const char record[64] = "the cheapest durable write there is";
    if (::pwrite(file.handle(), record, sizeof record, 0) != sizeof record || ::fdatasync(file.handle()) != 0)
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

double Floor::millisecondsFor(const DurableWork& work)
{
    const QByteArray message(150, 'x');
    return millisecondsOf([&] {
        for (qint64 done = 0; done < work.signatures; ++done)
            key.sign(message);
        for (qint64 done = 0; done < work.syncs; ++done)
            commit();
    });
}

} // namespace morvel
