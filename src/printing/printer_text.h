#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace morvel {

class ProgramFolder;

/// The characters that a device has at other codes than ANSI, and those codes: two lists joined by "|".
struct SpecialCharacters {
    QString characters;
    QString codes;
};

/// Replaces each listed character, in list order, by the one whose ANSI code is the device's code for it. An entry
/// without a valid code replaces nothing.
QString ReplaceSonderzeichen(QString text, const SpecialCharacters& special);

/// The valid entries of the lists, taken apart once for many texts: each character with what it becomes.
using CharacterReplacements = std::vector<std::pair<QString, QString>>;
CharacterReplacements replacementsOf(const SpecialCharacters& special);
QString ReplaceSonderzeichen(QString text, const CharacterReplacements& replacements);

/// A typed or imported text without the control characters, other than tab and line ends, that would be commands.
QString withoutCommands(QString text);

/// Spaces only: line breaks stay.
QString withoutLeadingBlanks(const QString& text);
QString withoutTrailingBlanks(QString text);

/// So many blanks; none for a count below 1.
QString blanks(qsizetype count);

/// A header, footer or template file as written, without its final line end; "" when it cannot be read.
QString ReadTextFile(const ProgramFolder& folder, const QString& storedPath);

} // namespace morvel
