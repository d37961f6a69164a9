#pragma once

#include <QFile>

#include <future>

namespace morvel {

/// The last numbers that a software TSE has given out.
struct TseCounters {
    qint64 transaction = 0;
    qint64 signature = 0;
};

/// The file that holds the counters, locked against other processes while this object lives, but for the time
/// between `release` and `take`. Failures throw.
///
/// It is rewritten in place: the record is far smaller than a disk sector, so no crash tears it, and a full disk
/// cannot refuse it.
class CounterFile {
public:
    enum class IfAbsent { Fail, Create };

    explicit CounterFile(const QString& path, IfAbsent ifAbsent = IfAbsent::Fail);

    bool isEmpty() const { return file.size() == 0; }
    TseCounters read();

    /// Survives the end of the process.
    void write(const TseCounters& counters);

    /// Survives a power cut too.
    void writeDurably(const TseCounters& counters);

    /// Lets what was written survive a power cut, whoever wrote it.
    void sync();

    /// Does `sync` on a thread of its own, so that the caller can work while the disk does. The result's `get`
    /// waits for it and throws what `sync` would. Should no thread be had, the sync waits for that call.
    std::future<void> syncMeanwhile();

    /// Lets other processes at the file, which stays open.
    void release() noexcept;

    /// Waits for the file again. One that was removed or replaced meanwhile is opened anew from its folder, as
    /// the other processes see it.
    void take();

private:
    void open(QIODevice::OpenMode mode);
    void require(bool succeeded) const;

    QFile file;
};

} // namespace morvel
