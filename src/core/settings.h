#pragma once

#include "core/ini_file.h"
#include "core/setting_key.h"
#include "core/write_refusal.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace morvel {

/// data/config.ini. A change on disk is seen by the next read, but the file is parsed only when it has changed.
/// Should it be damaged while the program runs, reads keep the last good values and writes refuse to replace it.
class Settings {
public:
    using Changes = std::vector<std::pair<SettingKey, QString>>;

    /// Throws when the file exists and is damaged or unreadable.
    explicit Settings(QString path);
    ~Settings();

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// "" when the key is missing.
    QString GetINIValue(const SettingKey& key) const;

    /// The value as a whole number, or the fallback when it is none.
    int number(const SettingKey& key, int fallback = 0) const;

    /// A switch is on when its value is the number 1.
    bool isOn(const SettingKey& key) const { return number(key) == 1; }

    /// Replaces the file in one step, unless nothing changes. Throws when that fails; the old values then stay.
    void SetINIValue(const SettingKey& key, const QString& value);
    void SetINIValues(const Changes& changes);

    /// Adds every missing key with its default.
    void WriteDefaultConfig();

    /// Whether a write that changes the file may replace it now; the office refuses it in training.
    WriteRefusal& writeRefusal() { return refusal; }
    const WriteRefusal& writeRefusal() const { return refusal; }

private:
    using FileStamp = std::array<qint64, 4>;

    FileStamp watchFile() const;
    bool stillLoaded() const;
    void reloadIfChanged() const;
    void requireIntact() const;

    QString filePath;
    QByteArray nativePath;
    mutable IniFile values;
    mutable FileStamp loadedStamp{};
    /// The loaded file, kept open: asking it through its descriptor spares a read the walk along the path. Replaced
    /// or deleted, it has no name left; written in place, it has a new stamp.
    mutable int loadedFile = -1;
    mutable QString damage;
    WriteRefusal refusal;
};

} // namespace morvel
