#include "printing/profile_file.h"

#include "core/failure.h"
#include "core/files.h"
#include "core/ini_file.h"
#include "core/program_folder.h"

#include <QFileInfo>

namespace morvel {

namespace {

IniFile readProfiles(const QString& path)
{
    return QFileInfo::exists(path) ? IniFile(readFile(path)) : IniFile();
}

} // namespace

ProfileFile::ProfileFile(const ProgramFolder& folder, const QString& storedPath)
    : folder(folder), path(folder.path(storedPath))
{
}

QStringList ProfileFile::names() const
{
    return readProfiles(path).sectionNames();
}

std::optional<QString> ProfileFile::find(const QString& name) const
{
    for (const QString& stored : names())
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return stored;
    return std::nullopt;
}

QString ProfileFile::value(const QString& profile, const QString& key) const
{
    return readProfiles(path).value(profile, key).value_or("");
}

void ProfileFile::save(const QString& profile, const Values& values)
{
    IniFile profiles = readProfiles(path);
    if (const std::optional<int> line = profiles.damagedLine())
        throw Failure(QString("Die Datei \"%1\" ist beschädigt (Zeile %2) und wird nicht überschrieben.")
                          .arg(QFileInfo(path).fileName(), QString::number(*line)));
    for (const auto& [key, value] : values)
        profiles.setValue(profile, key, value);
    folder.writeRefusal().check(path);
    replaceFile(path, profiles.content());
}

} // namespace morvel
