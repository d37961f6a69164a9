#include "fiscal/tse/counter_file.h"

#include "core/failure.h"

#include <sys/file.h>
#include <unistd.h>

namespace morvel {

namespace {

constexpr int digits = 18;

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
    require(file.open(mode) && ::flock(file.handle(), LOCK_EX) == 0);
}

TseCounters CounterFile::read()
{
    require(file.seek(0));
    const QByteArray record = file.readAll();
    const TseCounters counters{record.left(digits).toLongLong(), record.mid(digits + 1, digits).toLongLong()};
    require(record == recordOf(counters));
    return counters;
}

void CounterFile::write(const TseCounters& counters)
{
    const QByteArray record = recordOf(counters);
    require(file.seek(0) && file.write(record) == record.size());
}

void CounterFile::writeDurably(const TseCounters& counters)
{
    write(counters);
    require(::fdatasync(file.handle()) == 0);
}

void CounterFile::require(bool succeeded) const
{
    if (!succeeded)
        throw Failure(QString("Die Zählerdatei \"%1\" der TSE ist nicht verwendbar.").arg(file.fileName()));
}

} // namespace morvel
