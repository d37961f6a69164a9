#include "core/backup.h"

#include "core/db/connection.h"
#include "core/db/table_copy.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace morvel {

namespace {

/// Copying the file itself would miss what still lies in its write-ahead log, or catch a booking half done.
void writeSnapshot(const DatabaseSource& source, const QString& path)
{
    if (source.engine == Engine::Sqlite) {
        Database db;
        db.open(source);
        db.execute("VACUUM INTO ?", {path});
        return;
    }
    Database copy;
    openMainDatabase(copy, DatabaseSource::file(path), IfMissing::Create);
    copyTables(source, copy, mainTables());
}

QByteArray zipped(const QDir& folder)
{
    const QString archive = "archive.zip";
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString& file : files) // unpacking restores the mode
        QFile::setPermissions(folder.filePath(file), QFile::ReadOwner | QFile::WriteOwner);

    QProcess zip;
    zip.setWorkingDirectory(folder.path());
    zip.setProcessChannelMode(QProcess::MergedChannels);
    zip.start("zip", QStringList{"-q", archive} + files);
    if (!zip.waitForStarted())
        throw Failure("Das Programm \"zip\" konnte nicht gestartet werden.");
    if (!zip.waitForFinished(-1) || zip.exitStatus() != QProcess::NormalExit || zip.exitCode() != 0)
        throw Failure("Das Packen ist fehlgeschlagen: " + QString::fromLocal8Bit(zip.readAll()).trimmed());
    return readFile(folder.filePath(archive));
}

QByteArray archiveContent(const Services& services)
{
    const ProgramFolder& home = services.folder;
    const QTemporaryDir staging(home.path("data/backup-XXXXXX"));
    if (!staging.isValid())
        throw Failure(staging.errorString());
    writeSnapshot(configuredSource(services), staging.filePath("db_source.posdb"));
    writeSnapshot(DatabaseSource::file(home.path("data/protokol.posdb")), staging.filePath("protokol.posdb"));
    replaceFile(staging.filePath("cipher.key"), readFile(home.path("data/cipher.key")));
    return zipped(staging.path());
}

QString unusedName(const QDir& folder, const QDateTime& now)
{
    const QString stem = folder.filePath("Sicherung_" + now.toString("yyyy-MM-dd_HH-mm-ss"));
    QString path = stem + ".zip";
    const auto taken = [](const QString& name) { return QFileInfo::exists(name) || QFileInfo(name).isSymLink(); };
    for (int number = 2; taken(path); ++number)
        path = stem + u'_' + QString::number(number) + ".zip";
    return path;
}

} // namespace

QString backUpDatabase(const Services& services, const QString& folder)
{
    try {
        const QString target = services.folder.path(folder);
        ensureFolder(target);
        const QString path = unusedName(target, services.clock.now());
        createNewFile(path, archiveContent(services));
        WriteAuswertung(services, "Datensicherung erstellt: " + path);
        return path;
    } catch (const Failure& failure) {
        throw Failure("Die Datensicherung konnte nicht erstellt werden.\n" + failure.message());
    }
}

bool mayChooseBackupFolder(const Services& services)
{
    return currentPersonalId(services.session) == administratorId || GetUserSetting(services, Right::Settings);
}

QString backUpAtExit(const Services& services, const QString& folder)
{
    const QString stored = services.settings.GetINIValue(setting::BackupFolder);
    if (folder != stored && !mayChooseBackupFolder(services))
        throw Failure(
            "Einen anderen Ordner für die Sicherung darf nur wählen, wer die Berechtigung \"Einstellungen\" hat.");
    const QString path = backUpDatabase(services, folder);
    services.settings.SetINIValue(setting::BackupFolder, folder);
    return path;
}

QString backUpDatabase(const Services& services)
{
    return backUpDatabase(services, services.settings.GetINIValue(setting::BackupFolder));
}

} // namespace morvel
