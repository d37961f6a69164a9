#include "core/ini_file.h"

#include "core/files.h"

#include <algorithm>

namespace morvel {

namespace {

template <class Items, class Name>
auto* findNamed(Items& items, Name member, const QString& name)
{
    const auto found = std::ranges::find_if(items, [&](const auto& item) {
        return (item.*member).size() == name.size() && name.compare(item.*member, Qt::CaseInsensitive) == 0;
    });
    return found == items.end() ? nullptr : &*found;
}

/// Editors and pasting leave byte-order marks, which would become an invisible part of a name.
QString withoutPadding(const QString& line)
{
    QStringView rest = QStringView(line).trimmed();
    while (rest.startsWith(QChar::ByteOrderMark))
        rest = rest.sliced(1).trimmed();
    return rest.toString();
}

QString unquoted(const QString& stored)
{
    if (stored.size() < 2 || !stored.startsWith(u'"') || !stored.endsWith(u'"'))
        return stored;
    QString value;
    const qsizetype end = stored.size() - 1;
    for (qsizetype at = 1; at < end; ++at) {
        const qsizetype escape =
            stored[at] == u'\\' && at + 1 < end ? QStringView(u"nr\"\\").indexOf(stored[at + 1]) : -1;
        value += escape < 0 ? stored[at] : QStringView(u"\n\r\"\\")[escape];
        at += escape >= 0;
    }
    return value;
}

QString quotedIfNeeded(QString value)
{
    if (value == value.trimmed() && !value.startsWith(u'"') && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    return u'"' + value.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n").replace("\r", "\\r") + u'"';
}

} // namespace

IniFile::IniFile(const QByteArray& content)
{
    int number = 0;
    for (const QString& line : decodeText(content).split(u'\n')) {
        ++number;
        if (!readLine(withoutPadding(line)) && !firstDamagedLine)
            firstDamagedLine = number;
    }
}

bool IniFile::readLine(const QString& line)
{
    if (line.contains(QChar::Null) || (line.startsWith(u'[') && !line.endsWith(u']')))
        return false;
    if (line.startsWith(u';') || line.startsWith(u'#'))
        sections.back().entries.push_back({{}, line});
    else if (line.startsWith(u'['))
        sections.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
    else if (const qsizetype equals = line.indexOf(u'='); equals > 0)
        sections.back().entries.push_back({line.left(equals).trimmed(), unquoted(line.mid(equals + 1).trimmed())});
    else
        return line.isEmpty();
    return true;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Section* found = findNamed(sections, &Section::name, section);
    const Entry* entry = found && !key.isEmpty() ? findNamed(found->entries, &Entry::key, key) : nullptr;
    return entry ? std::optional(entry->value) : std::nullopt;
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (auto section = std::next(sections.begin()); section != sections.end(); ++section)
        names.append(section->name);
    return names;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    Section* found = findNamed(sections, &Section::name, section);
    if (!found)
        found = &sections.emplace_back(Section{section, {}});
    Entry* entry = findNamed(found->entries, &Entry::key, key);
    if (!entry)
        entry = &found->entries.emplace_back(Entry{key, {}});
    entry->value = QString(value).remove(QChar::Null); // the mark of a damaged file
}

QByteArray IniFile::content() const
{
    QString text;
    for (const Section& section : sections) {
        if (&section != &sections.front())
            text += (text.isEmpty() ? "[" : "\n[") + section.name + "]\n";
        for (const Entry& entry : section.entries)
            text += (entry.key.isEmpty() ? entry.value : entry.key + u'=' + quotedIfNeeded(entry.value)) + u'\n';
    }
    return text.toUtf8();
}

} // namespace morvel
