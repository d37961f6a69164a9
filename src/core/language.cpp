#include "core/language.h"

#include "core/files.h"

#include <QFileInfo>

namespace morvel {

namespace {

IniFile loadIfPresent(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isReadable() ? IniFile(readFile(path)) : IniFile();
}

} // namespace

Language::Language(const QString& path) : chosen(loadIfPresent(path)), builtIn(loadIfPresent(":/language/german.lng"))
{
}

QString Language::GetLangText(Text key) const
{
    return lookUp("Strings", QString::number(static_cast<int>(key)).rightJustified(4, u'0'));
}

QString Language::caption(const QString& screen, const QString& control) const
{
    return lookUp(screen, control);
}

QString Language::lookUp(const QString& section, const QString& key) const
{
    const QString text = chosen.value(section, key).value_or("");
    return text.isEmpty() ? builtIn.value(section, key).value_or("") : text;
}

} // namespace morvel
