#include "core/backup.h"

#include "core/audit_log.h"
#include "core/cipher.h"
#include "core/db/config_table.h"
#include "core/db/connection.h"
#include "core/db/table_copy.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <functional>
#include <memory>
#include <optional>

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

/// Runs a tool with an argument list, never through a shell, and returns what it wrote.
QByteArray run(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw Failure(QString("Das Programm \"%1\" konnte nicht gestartet werden.").arg(program));
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Failure(QString("\"%1\" ist fehlgeschlagen: %2")
                          .arg(program, QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
    return process.readAllStandardOutput();
}

/// The folder's files and folders, with the mode that unpacking restores.
QByteArray zipped(const QDir& folder)
{
    const QString archive = "archive.zip";
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
    run("zip", QStringList{"-q", "-r", archive} + folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
        folder.path());
    return readFile(folder.filePath(archive));
}

void copyFiles(const QString& from, const QString& to, const std::function<bool(const QString&)>& wanted)
{
    ensureFolder(to);
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files))
        if (wanted(file.fileName()))
            replaceFile(QDir(to).filePath(file.fileName()), readFile(file.filePath()), FileAccess::OwnerOnly);
}

bool isDatabaseFile(const QString& name)
{
    return name.contains(".posdb");
}

constexpr const char* databaseFile = "db_source.posdb";
constexpr const char* auditLogFile = "protokol.posdb";
constexpr const char* keyFile = "cipher.key";

/// The database and the audit log, in clear. Never the key: with it, whoever holds the backup could try every PIN
/// against its hashes.
QByteArray databasesOnly(const Services& services, const QDir& staging)
{
    const ProgramFolder& home = services.folder;
    writeSnapshot(configuredSource(services), staging.filePath(databaseFile));
    writeSnapshot(DatabaseSource::file(home.path("data/protokol.posdb")), staging.filePath(auditLogFile));
    return zipped(staging.path());
}

/// All that a restore needs, laid out as in the program folder, and encrypted to the backup key.
QByteArray wholeFolder(const Services& services, const QDir& staging)
{
    const ProgramFolder& home = services.folder;
    const QDir inner(staging.filePath("folder"));
    copyFiles(home.path("data"), inner.filePath("data"), [](const QString& name) { return !isDatabaseFile(name); });
    writeSnapshot(configuredSource(services), inner.filePath("data/db_source.posdb"));
    writeSnapshot(DatabaseSource::file(home.path("data/protokol.posdb")), inner.filePath("data/protokol.posdb"));
    if (QString tse = services.settings.GetINIValue(setting::Folder).trimmed(); !tse.isEmpty())
        copyFiles(home.path(tse), inner.filePath(QDir::cleanPath(tse.replace(u'\\', u'/'))),
                  [](const QString&) { return true; });

    const QDir outer(staging.filePath("outer"));
    ensureFolder(outer.path());
    replaceFile(outer.filePath("sicherung.zip"), zipped(inner.path()), FileAccess::OwnerOnly);
    run("age", {"-r", services.settings.GetINIValue(setting::BackupRecipient), "-o", outer.filePath("sicherung.age"),
                outer.filePath("sicherung.zip")});
    QFile::remove(outer.filePath("sicherung.zip"));
    replaceFile(outer.filePath("schluessel"), services.settings.GetINIValue(setting::BackupIdentity).toLatin1());
    return zipped(outer.path());
}

QByteArray archiveContent(const Services& services)
{
    services.audit.flush(); // the audit log's rows are written by a thread of their own
    const QTemporaryDir staging(services.folder.path("data/backup-XXXXXX"));
    if (!staging.isValid())
        throw Failure(staging.errorString());
    const QDir folder(staging.path());
    return hasBackupPassword(services.settings) ? wholeFolder(services, folder) : databasesOnly(services, folder);
}

// The private key is kept wrapped by the backup password: PBKDF2 gives the key of AES-256-GCM.
constexpr int wrapRounds = 600'000;
constexpr int saltSize = 16;
constexpr int ivSize = 12;
constexpr int tagSize = 16;

QByteArray wrappingKey(const QString& password, const QByteArray& salt)
{
    const QByteArray bytes = password.toUtf8();
    QByteArray key(32, 0);
    if (PKCS5_PBKDF2_HMAC(bytes.constData(), int(bytes.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                          int(salt.size()), wrapRounds, EVP_sha256(), int(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw Failure("Der Schlüssel der Sicherung kann nicht gebildet werden.");
    return key;
}

/// Encrypts or decrypts with AES-256-GCM; decrypting checks the tag. Nothing when that fails.
std::optional<QByteArray> gcm(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& input,
                              QByteArray& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    QByteArray output(input.size(), 0);
    int length = 0;
    const bool done =
        context && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, k, v, encrypt ? 1 : 0) == 1 &&
        (encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1) &&
        EVP_CipherUpdate(context, reinterpret_cast<unsigned char*>(output.data()), &length,
                         reinterpret_cast<const unsigned char*>(input.constData()), int(input.size())) == 1 &&
        EVP_CipherFinal_ex(context, reinterpret_cast<unsigned char*>(output.data()) + length, &length) == 1 &&
        (!encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    return done ? std::optional(output) : std::nullopt;
}

QString wrap(const QByteArray& identity, const QString& password)
{
    const QByteArray salt = randomBytes(saltSize);
    const QByteArray iv = randomBytes(ivSize);
    QByteArray tag(tagSize, 0);
    const std::optional<QByteArray> sealed = gcm(true, wrappingKey(password, salt), iv, identity, tag);
    if (!sealed)
        throw Failure("Der Schlüssel der Sicherung kann nicht verschlüsselt werden.");
    return QString::fromLatin1((salt + iv + tag + *sealed).toBase64());
}

std::optional<QByteArray> unwrap(const QByteArray& wrapped, const QString& password)
{
    const QByteArray bytes = QByteArray::fromBase64(wrapped.trimmed());
    if (bytes.size() <= saltSize + ivSize + tagSize)
        return std::nullopt;
    QByteArray tag = bytes.mid(saltSize + ivSize, tagSize);
    return gcm(false, wrappingKey(password, bytes.left(saltSize)), bytes.mid(saltSize, ivSize),
               bytes.mid(saltSize + ivSize + tagSize), tag);
}

quint32 littleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    quint64 value = 0;
    for (int index = size - 1; index >= 0; --index)
        value = value << 8 | quint8(bytes.at(at + index));
    return quint32(value);
}

quint64 littleEndian64(const QByteArray& bytes, qsizetype at)
{
    return quint64(littleEndian(bytes, at + 4, 4)) << 32 | littleEndian(bytes, at, 4);
}

[[noreturn]] void refuseArchive(const QString& archive, const QString& why)
{
    throw Failure(QString("Die Datei \"%1\" ist keine unversehrte Sicherung dieses Programms: %2.")
                      .arg(QFileInfo(archive).fileName(), why));
}

/// Whether a member's name stays inside the folder it is unpacked into.
bool plainMemberName(const QByteArray& name)
{
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains('\0'))
        return false;
    return !name.split('/').contains("..");
}

/// Refuses an archive that holds anything but files and folders of plain relative names. It reads the central
/// directory, which is what unzip follows too, so that nothing is unpacked that could point or lead outside.
void checkMembers(const QString& archive)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("Die Datei \"%1\" kann nicht gelesen werden.\n%2").arg(archive, file.errorString()));
    const qint64 size = file.size();
    const qint64 tailSize = std::min<qint64>(size, 22 + 0xFFFF + 20); // the end record, its comment, the zip64 locator
    file.seek(size - tailSize);
    const QByteArray tail = file.read(tailSize);
    const qsizetype end = tail.lastIndexOf("PK\x05\x06");
    if (end < 0 || end + 22 > tail.size())
        refuseArchive(archive, "kein Zip-Archiv");
    quint64 count = littleEndian(tail, end + 10, 2);
    quint64 directorySize = littleEndian(tail, end + 12, 4);
    quint64 directoryAt = littleEndian(tail, end + 16, 4);
    if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryAt == 0xFFFFFFFF) {
        if (end < 20 || tail.mid(end - 20, 4) != "PK\x06\x07")
            refuseArchive(archive, "das Verzeichnis des Archivs fehlt");
        file.seek(qint64(littleEndian64(tail, end - 20 + 8)));
        const QByteArray record = file.read(56);
        if (record.size() < 56 || !record.startsWith("PK\x06\x06"))
            refuseArchive(archive, "das Verzeichnis des Archivs fehlt");
        count = littleEndian64(record, 32);
        directorySize = littleEndian64(record, 40);
        directoryAt = littleEndian64(record, 48);
    }
    if (directorySize > quint64(size) || directoryAt > quint64(size) - directorySize)
        refuseArchive(archive, "das Verzeichnis des Archivs ist beschädigt");
    file.seek(qint64(directoryAt));
    const QByteArray directory = file.read(qint64(directorySize));
    QSet<QByteArray> names;
    qsizetype at = 0;
    for (quint64 member = 0; member < count; ++member) {
        if (at + 46 > directory.size() || directory.mid(at, 4) != "PK\x01\x02")
            refuseArchive(archive, "das Verzeichnis des Archivs ist beschädigt");
        const qsizetype nameSize = littleEndian(directory, at + 28, 2);
        const qsizetype following =
            nameSize + littleEndian(directory, at + 30, 2) + littleEndian(directory, at + 32, 2);
        const quint32 type = littleEndian(directory, at + 38, 4) >> 16 & 0170000; // the Unix mode's file type
        const QByteArray name = directory.mid(at + 46, nameSize);
        at += 46 + following;
        if (at > directory.size() || !plainMemberName(name))
            refuseArchive(archive, "ein Name darin zeigt aus dem Ordner hinaus");
        if (type != 0 && type != 0100000 && type != 0040000)
            refuseArchive(archive, "sie enthält eine Verknüpfung oder eine besondere Datei");
        const QByteArray unique = name.endsWith('/') ? name.chopped(1) : name;
        if (names.contains(unique))
            refuseArchive(archive, "ein Name kommt darin zweimal vor");
        names.insert(unique);
    }
}

/// Unpacks an archive into a new folder, which then holds files and folders only.
void unpack(const QString& archive, const QString& folder)
{
    checkMembers(archive);
    ensureFolder(folder);
    run("unzip", {"-q", archive, "-d", folder});
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.isSymLink() || !(entry.isFile() || entry.isDir()))
            refuseArchive(archive, "sie enthält eine Verknüpfung oder eine besondere Datei");
    }
}

/// Whatever the folder holds, hidden files included.
bool holdsAnything(const QString& folder)
{
    const QFileInfo place(folder);
    return (place.exists() || place.isSymLink()) &&
           (!place.isDir() || place.isSymLink() ||
            !QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

/// The restored register is the one that was backed up: it keeps its number, which the database gives its new place.
void keepRegisterNumber(const QString& restored, const QString& home)
{
    const QString settingsFile = QDir(restored).filePath("data/config.ini");
    const QString number = QFileInfo::exists(settingsFile)
                               ? QString::number(Settings(settingsFile).number(setting::KassenID, 1))
                               : setting::KassenID.initial;
    Database db;
    db.open(DatabaseSource::file(QDir(restored).filePath("data/db_source.posdb")));
    setConfigValue(db, registerNumberRow(number).constData(), installationId(ProgramFolder(home)));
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
    return isActiveAdministrator(services) || hasRight(services, Right::Settings);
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

bool hasBackupPassword(const Settings& settings)
{
    return !settings.GetINIValue(setting::BackupRecipient).isEmpty() &&
           !settings.GetINIValue(setting::BackupIdentity).isEmpty();
}

void setBackupPassword(const Services& services, const QString& password, const QString& repeated)
{
    if (!mayChooseBackupFolder(services))
        throw Failure("Das Sicherungspasswort darf nur festlegen, wer die Berechtigung \"Einstellungen\" hat.");
    if (password.size() < 8)
        throw Failure("Das Sicherungspasswort muss mindestens 8 Zeichen lang sein.");
    if (password != repeated)
        throw Failure("Die Passwörter stimmen nicht überein.");
    QString identity;
    QString recipient;
    for (const QString& line : QString::fromLatin1(run("age-keygen", {})).split(u'\n')) {
        if (line.startsWith("AGE-SECRET-KEY-"))
            identity = line.trimmed();
        else if (line.startsWith("# public key: "))
            recipient = line.mid(14).trimmed();
    }
    if (identity.isEmpty() || recipient.isEmpty())
        throw Failure("Der Schlüssel der Sicherung konnte nicht erzeugt werden.");
    services.settings.SetINIValues(
        {{setting::BackupRecipient, recipient}, {setting::BackupIdentity, wrap(identity.toLatin1(), password)}});
    WriteAuswertung(services, "Sicherungspasswort festgelegt");
}

bool restoreBackup(const QString& file, const QString& home, const std::function<QString()>& askPassword)
{
    const QString target = QDir::cleanPath(QDir(home).absolutePath());
    if (holdsAnything(target))
        throw Failure(QString("Der Ordner \"%1\" ist nicht leer. Eine Sicherung wird nur in einen leeren Ordner "
                              "zurückgespielt.")
                          .arg(home));
    const QTemporaryDir work;
    if (!work.isValid())
        throw Failure(work.errorString());
    const QDir at(work.path());
    const QDir outer(at.filePath("sicherung"));
    unpack(QFileInfo(file).absoluteFilePath(), outer.path());

    // Everything goes into a new folder beside the target, which takes its place only once it is complete.
    const QFileInfo place(target);
    ensureFolder(place.absolutePath());
    QTemporaryDir fresh(QDir(place.absolutePath()).filePath("." + place.fileName() + "-XXXXXX"));
    if (!fresh.isValid())
        throw Failure(fresh.errorString());
    bool withKey = true;
    if (QFileInfo::exists(outer.filePath("schluessel")) && QFileInfo::exists(outer.filePath("sicherung.age"))) {
        const std::optional<QByteArray> identity = unwrap(readFile(outer.filePath("schluessel")), askPassword());
        if (!identity)
            throw Failure("Das Sicherungspasswort ist falsch.");
        createNewFile(at.filePath("identity"), *identity + '\n');
        run("age",
            {"-d", "-i", at.filePath("identity"), "-o", at.filePath("sicherung.zip"), outer.filePath("sicherung.age")});
        unpack(at.filePath("sicherung.zip"), fresh.path());
        // The databases come back as files, whatever the register worked on.
        Settings(QDir(fresh.path()).filePath("data/config.ini"))
            .SetINIValues({{setting::DBConn, ""}, {setting::DBPath, "data\\db_source.posdb"}});
    } else if (QFileInfo(outer.filePath(databaseFile)).isFile()) {
        // A backup without a password: the program folder is made at the first start, around these files.
        copyFiles(outer.path(), QDir(fresh.path()).filePath("data"),
                  [](const QString& name) { return name == databaseFile || name == auditLogFile || name == keyFile; });
        withKey = QFileInfo::exists(outer.filePath(keyFile)); // as backups held it before
    } else {
        refuseArchive(file, "die Datenbank fehlt darin");
    }
    if (!QFileInfo::exists(QDir(fresh.path()).filePath("data/db_source.posdb")))
        refuseArchive(file, "die Datenbank fehlt darin");
    keepRegisterNumber(fresh.path(), target);
    // Replaces an empty folder, and nothing else, in one step.
    if (::rename(QFile::encodeName(fresh.path()).constData(), QFile::encodeName(target).constData()) != 0)
        throw Failure(QString("Der Ordner \"%1\" kann nicht angelegt werden.\n%2").arg(home, qt_error_string(errno)));
    fresh.setAutoRemove(false);
    return withKey;
}

QString backUpDatabase(const Services& services)
{
    return backUpDatabase(services, services.settings.GetINIValue(setting::BackupFolder));
}

} // namespace morvel
