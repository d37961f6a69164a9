#include "core/program_folder.h"

#include "core/failure.h"
#include "core/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace morvel {

namespace {

/// Settings, keys, databases and the TSE's key are nobody else's business.
void ownerOnly(const QString& folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                      QFile::WriteUser | QFile::ExeUser);
}

} // namespace

ProgramFolder::ProgramFolder(const QString& root) : rootPath(QDir(root).absolutePath()) {}

QString ProgramFolder::path(const QString& storedPath) const
{
    return QDir::cleanPath(QDir(rootPath).absoluteFilePath(QString(storedPath).replace(u'\\', u'/')));
}

QString ProgramFolder::storedPath(const QString& fullPath) const
{
    const QString relative = QDir(rootPath).relativeFilePath(QDir::cleanPath(fullPath));
    if (relative.startsWith("../") || relative == ".." || QDir::isAbsolutePath(relative))
        return QDir::cleanPath(fullPath);
    return QString(relative).replace(u'/', u'\\');
}

void ProgramFolder::writeAppFile(const QString& storedPath, const QString& text) const
{
    const QString full = path(storedPath);
    refusal.check(full);
    WriteAppFile(full, text);
}

void ProgramFolder::setUp() const
{
    ensureFolder(path("data"));
    ownerOnly(rootPath);
    for (const QString& folder : QDir(rootPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ownerOnly(path(folder));
    if (!QFileInfo(rootPath).isWritable() || !QFileInfo(path("data")).isWritable())
        throw Failure(QString("Der Programmordner \"%1\" ist schreibgeschützt.").arg(rootPath));

    for (const QString folder : {"data", "language"}) {
        ensureFolder(path(folder));
        ownerOnly(path(folder));
        for (const QFileInfo& shipped : QDir(":/" + folder).entryInfoList(QDir::Files)) {
            const QString target = path(folder + u'/' + shipped.fileName());
            if (!QFileInfo::exists(target))
                replaceFile(target, readFile(shipped.filePath()));
        }
    }
}

QString installationId(const ProgramFolder& folder)
{
    // A hash, so that the database does not show where the program lies.
    const QByteArray place = QSysInfo::machineUniqueId() + '\n' + QDir(folder.root()).absolutePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(place, QCryptographicHash::Sha256).toHex().left(32));
}

} // namespace morvel
