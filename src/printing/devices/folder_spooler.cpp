#include "printing/devices/folder_spooler.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace morvel {

namespace {

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\');
}

qint64 highestNumberIn(const QDir& folder)
{
    qint64 highest = 0;
    for (const QString& file : folder.entryList(QDir::Files, QDir::Unsorted))
        highest = std::max(highest, file.section(u'.', 0, 0).toLongLong());
    return highest;
}

} // namespace

FolderSpooler::FolderSpooler(QString root) : root(std::move(root)) {}

bool FolderSpooler::submit(const QString& printer, const QByteArray& job)
{
    const QDir folder(root + u'/' + printer);
    if (!isPlainName(printer) || !folder.mkpath("."))
        return false;
    if (!lastNumbers.contains(printer))
        lastNumbers[printer] = highestNumberIn(folder);

    QFile file;
    do
        file.setFileName(folder.filePath(QString("%1.prn").arg(++lastNumbers[printer], 6, 10, QChar(u'0'))));
    while (file.exists());

    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (file.write(job) == job.size() && file.flush())
        return true;
    QFile::remove(file.fileName()); // its own remove() gives up when the buffer cannot be flushed
    return false;
}

QStringList FolderSpooler::printers()
{
    QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    names.removeIf([](const QString& name) { return !isPlainName(name); });
    return names;
}

} // namespace morvel
