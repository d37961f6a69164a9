#include "core/settings.h"

#include "core/failure.h"
#include "core/files.h"

#include <QFile>

#include <sys/stat.h>

namespace morvel {

Settings::Settings(QString path) : filePath(std::move(path)), nativePath(QFile::encodeName(filePath))
{
    requireIntact();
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
    clsINI changed = values;
    bool differs = false;
    for (const auto& [key, value] : changes) {
        differs = differs || changed.value(key.section, key.key) != value;
        changed.setValue(key.section, key.key, value);
    }
    if (!differs)
        return;
    replaceFile(filePath, changed.content(), FileAccess::OwnerOnly);
    values = std::move(changed);
    loadedStamp = stampOnDisk();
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

Settings::FileStamp Settings::stampOnDisk() const
{
    struct stat status {};
    if (::stat(nativePath.constData(), &status) != 0)
        return {};
    return {static_cast<qint64>(status.st_ino), status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

void Settings::reloadIfChanged() const
{
    const FileStamp stamp = stampOnDisk();
    if (stamp == loadedStamp)
        return;
    loadedStamp = stamp;
    damage.clear();
    if (stamp == FileStamp{})
        return; // deleted: the values we hold go into the next write

    try {
        clsINI loaded(readFile(filePath));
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
