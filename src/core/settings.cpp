#include "core/settings.h"

#include "core/failure.h"
#include "core/files.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvel {

namespace {

std::array<qint64, 4> stampOf(const struct stat& status)
{
    return {static_cast<qint64>(status.st_ino), status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

/// The stamp of the file the path names now; none when it is missing.
std::array<qint64, 4> stampAt(const QByteArray& path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 ? stampOf(status) : std::array<qint64, 4>{};
}

} // namespace

Settings::Settings(QString path) : filePath(std::move(path)), nativePath(QFile::encodeName(filePath))
{
    requireIntact();
}

Settings::~Settings()
{
    if (loadedFile >= 0)
        ::close(loadedFile);
}

QString Settings::GetINIValue(const SettingKey& key) const
{
    reloadIfChanged();
    return values.value(key.section, key.key).value_or("");
}

int Settings::number(const SettingKey& key, int fallback) const
{
    bool readable = false;
    const int value = GetINIValue(key).toInt(&readable);
    return readable ? value : fallback;
}

void Settings::SetINIValue(const SettingKey& key, const QString& value)
{
    SetINIValues({{key, value}});
}

void Settings::SetINIValues(const Changes& changes)
{
    requireIntact();
    IniFile changed = values;
    bool differs = false;
    for (const auto& [key, value] : changes) {
        differs = differs || changed.value(key.section, key.key) != value;
        changed.setValue(key.section, key.key, value);
    }
    if (!differs)
        return;
    refusal.check(filePath);
    replaceFile(filePath, changed.content(), FileAccess::OwnerOnly);
    values = std::move(changed);
    loadedStamp = watchFile();
}

void Settings::WriteDefaultConfig()
{
    requireIntact();
    Changes missing;
    for (const SettingKey& key : settingsWithDefaults())
        if (!values.value(key.section, key.key))
            missing.emplace_back(key, key.initial);
    SetINIValues(missing);
}

Settings::FileStamp Settings::watchFile() const
{
    if (loadedFile >= 0)
        ::close(loadedFile);
    loadedFile = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (loadedFile >= 0 && ::fstat(loadedFile, &status) == 0)
        return stampOf(status);
    return stampAt(nativePath); // unreadable, or none
}

bool Settings::stillLoaded() const
{
    if (loadedFile < 0)
        return stampAt(nativePath) == loadedStamp;
    struct stat status {};
    return ::fstat(loadedFile, &status) == 0 && status.st_nlink > 0 && stampOf(status) == loadedStamp;
}

void Settings::reloadIfChanged() const
{
    if (stillLoaded())
        return;
    // Opened before it is read: should it change in between, the next read sees that.
    const FileStamp stamp = watchFile();
    if (stamp == loadedStamp)
        return;
    loadedStamp = stamp;
    damage.clear();
    if (stamp == FileStamp{})
        return; // deleted: the values we hold go into the next write

    try {
        IniFile loaded(readFile(filePath));
        if (const auto line = loaded.damagedLine())
            damage = QString("Die Einstellungsdatei \"%1\" ist beschädigt (Zeile %2).\n"
                             "Bitte korrigieren oder löschen Sie diese Zeile.")
                         .arg(filePath, QString::number(*line));
        else
            values = std::move(loaded);
    } catch (const Failure& failure) {
        damage = failure.message();
    }
}

void Settings::requireIntact() const
{
    reloadIfChanged();
    if (!damage.isEmpty())
        throw Failure(damage);
}

} // namespace morvel
