#include "fiscal/tse/counter_file.h"

#include "core/failure.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace morvel {

namespace {

constexpr int digits = 18;
constexpr qsizetype recordSize = 2 * digits + 2;

QByteArray recordOf(const TseCounters& counters)
{
    const auto padded = [](qint64 number) { return QByteArray::number(number).rightJustified(digits, '0'); };
    return padded(counters.transaction) + ' ' + padded(counters.signature) + '\n';
}

} // namespace

CounterFile::CounterFile(const QString& path, IfAbsent ifAbsent) : file(path)
{
    QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    mode.setFlag(QIODevice::ExistingOnly, ifAbsent == IfAbsent::Fail);
    open(mode);
}

void CounterFile::open(QIODevice::OpenMode mode)
{
    require(file.open(mode) && ::flock(file.handle(), LOCK_EX) == 0);
}

TseCounters CounterFile::read()
{
    // One byte more than a record, so that a longer file is seen.
    char bytes[recordSize + 1];
    const ssize_t got = ::pread(file.handle(), bytes, sizeof bytes, 0);
    require(got >= 0);
    const QByteArray record(bytes, got);
    const TseCounters counters{record.left(digits).toLongLong(), record.mid(digits + 1, digits).toLongLong()};
    require(record == recordOf(counters));
    return counters;
}

void CounterFile::write(const TseCounters& counters)
{
    const QByteArray record = recordOf(counters);
    require(::pwrite(file.handle(), record.constData(), size_t(record.size()), 0) == record.size());
}

void CounterFile::writeDurably(const TseCounters& counters)
{
    write(counters);
    sync();
}

void CounterFile::sync()
{
    require(::fdatasync(file.handle()) == 0);
}

std::future<void> CounterFile::syncMeanwhile()
{
    const auto work = [this] { sync(); };
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, work);
    }
}

void CounterFile::release() noexcept
{
    ::flock(file.handle(), LOCK_UN);
}

void CounterFile::take()
{
    if (file.isOpen()) {
        struct stat status {};
        require(::flock(file.handle(), LOCK_EX) == 0 && ::fstat(file.handle(), &status) == 0);
        if (status.st_nlink > 0)
            return;
        file.close();
    }
    open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly);
}

void CounterFile::require(bool succeeded) const
{
    if (!succeeded)
        throw Failure(QString("Die Zählerdatei \"%1\" der TSE ist nicht verwendbar.").arg(file.fileName()));
}

} // namespace morvel
