#include "printing/printer_text.h"

#include "core/failure.h"
#include "core/files.h"
#include "core/program_folder.h"
#include "printing/printer_commands.h"

#include <QStringList>

#include <algorithm>

namespace morvel {

CharacterReplacements replacementsOf(const SpecialCharacters& special)
{
    const QStringList characters = special.characters.split(u'|');
    const QStringList codes = special.codes.split(u'|');
    CharacterReplacements replacements;
    for (qsizetype place = 0; place < characters.size(); ++place) {
        const std::optional<char> code = parseByte(codes.value(place));
        if (code && !characters[place].isEmpty())
            replacements.emplace_back(characters[place], fromAnsi(QByteArray(1, *code)));
    }
    return replacements;
}

QString ReplaceSonderzeichen(QString text, const CharacterReplacements& replacements)
{
    for (const auto& [character, replacement] : replacements)
        text.replace(character, replacement);
    return text;
}

QString ReplaceSonderzeichen(QString text, const SpecialCharacters& special)
{
    return ReplaceSonderzeichen(std::move(text), replacementsOf(special));
}

QString withoutCommands(QString text)
{
    text.removeIf([](QChar character) { return character < u' ' && !QStringView(u"\t\r\n").contains(character); });
    return text;
}

QString withoutLeadingBlanks(const QString& text)
{
    const auto first = std::ranges::find_if(text, [](QChar character) { return character != u' '; });
    return text.mid(first - text.begin());
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString blanks(qsizetype count)
{
    return QString(std::max<qsizetype>(count, 0), u' ');
}

QString ReadTextFile(const ProgramFolder& folder, const QString& storedPath)
{
    try {
        // Without the one line end that the files' writer puts after the last line.
        QString text = decodeText(readFile(folder.path(storedPath)));
        if (text.endsWith("\r\n"))
            text.chop(2);
        else if (text.endsWith(u'\n'))
            text.chop(1);
        return text;
    } catch (const Failure&) {
        return {}; // a document is better printed without the text than not at all
    }
}

} // namespace morvel
